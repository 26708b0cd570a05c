// The test HTTPS server and its certificates, for the download tests and the benchmark.
#include "https_test_server.h"

#include <cstdio>
#include <cstdlib>
#include <vector>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

// Declared here so that posix_spawnp can hand the child this process's own environment.
extern char** environ;

namespace {

// The parentheses make the redirection cover every command joined by "&&"; the result is true only
// when the shell exits with status 0.
bool Quietly(const std::string& command) {
    return std::system(("(" + command + ") >/dev/null 2>&1").c_str()) == 0;
}

// Each key is a new P-256 elliptic-curve key, and -nodes leaves it unencrypted so the server can
// read it without a passphrase.
const char kNewKey[] = "-newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes";

}  // namespace

bool MakeAuthority(const std::string& folder, const std::string& name) {
    return Quietly("cd '" + folder + "' && openssl req -x509 -new " + kNewKey + " -keyout " + name +
                   ".key -out " + name + ".pem -days 2 -subj '/CN=" + name + " test authority'");
}

bool MakeSelfSigned(const std::string& folder, const std::string& name, const std::string& host) {
    return Quietly("cd '" + folder + "' && openssl req -x509 -new " + kNewKey + " -keyout " + name +
                   ".key -out " + name + ".pem -days 2 -subj '/CN=" + host + "' -addext 'subjectAltName=DNS:" +
                   host + "'");
}

bool MakeCertificate(const std::string& folder, const std::string& authority, const std::string& name,
                     const std::string& host) {
    // Writes the subjectAltName extension to name.ext, makes a key and a request name.csr, then
    // signs the request with the authority's key. With -CAcreateserial, openssl makes the
    // authority's serial file on first use. The steps are joined by "&&", so the first failing one
    // stops the rest and makes the result false.
    return Quietly("cd '" + folder + "' && printf 'subjectAltName=DNS:" + host + "\\n' > " + name +
                   ".ext && openssl req -new " + kNewKey + " -keyout " + name + ".key -out " + name +
                   ".csr -subj '/CN=" + host + "' && openssl x509 -req -in " + name + ".csr -CA " +
                   authority + ".pem -CAkey " + authority + ".key -CAcreateserial -days 2 -out " + name +
                   ".pem -extfile " + name + ".ext");
}

// It prints its port once it listens, and ends by itself when this process does: its standard
// input is a pipe whose other end only this process holds.
Server StartServer(const std::string& certificate, const std::string& key, const std::string& served) {
    // Starts with pid -1 and port 0, and is returned like that when a pipe cannot be made.
    Server server;
    int out[2], in[2];
    if (pipe2(out, O_CLOEXEC) != 0) return server;
    if (pipe2(in, O_CLOEXEC) != 0) {
        close(out[0]);
        close(out[1]);
        return server;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipes are close-on-exec, but the descriptors that dup2 makes are not, so the child keeps
    // only its standard input and output.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    std::vector<std::string> args = {"python3", HTTPS_SERVER_SCRIPT, certificate, key, served};
    std::vector<char*> argv;
    // posix_spawnp wants non-const char pointers; args outlives the call, so the pointers stay
    // valid.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&server.pid, "python3", &actions, nullptr, argv.data(), environ) != 0) server.pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Once the parent's write end is closed, a child that dies or never starts gives end-of-file,
    // so fscanf returns instead of blocking and the port becomes 0.
    close(out[1]);
    close(in[0]);  // in[1] stays open, unused, for the life of this process
    FILE* lines = fdopen(out[0], "r");
    if (lines && std::fscanf(lines, "%d", &server.port) != 1) server.port = 0;
    if (lines) std::fclose(lines);
    return server;
}

void StopServer(const Server& server) {
    // kill with pid 0 or -1 would signal a whole process group or every process, so a server that
    // never started is skipped. waitpid reaps the child.
    if (server.pid <= 0) return;
    kill(server.pid, SIGTERM);
    waitpid(server.pid, nullptr, 0);
}

int ClosedPort() {
    // Binding to port 0 lets the kernel pick a free loopback port; getsockname reads it back, and
    // close frees it again.
    int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

