// The tests' HTTPS server on 127.0.0.1 (https_server.py) and the certificates it shows, made
// with openssl.
#pragma once

#include <string>

#include <sys/types.h>

// folder/name.pem and name.key: a self-signed authority.
bool MakeAuthority(const std::string& folder, const std::string& name);
// folder/name.pem and name.key: a certificate for the host that vouches for itself.
bool MakeSelfSigned(const std::string& folder, const std::string& name, const std::string& host);
// folder/name.pem and name.key: a certificate for the host, signed by the authority.
bool MakeCertificate(const std::string& folder, const std::string& authority, const std::string& name,
                     const std::string& host);

struct Server {
    pid_t pid = -1;
    int port = 0;  // 0 when it did not start
};

// Serves the folder with the certificate and key.
Server StartServer(const std::string& certificate, const std::string& key, const std::string& served);
void StopServer(const Server& server);

// A port on 127.0.0.1 that nothing listens on: bound, then let go.
int ClosedPort();
