# clang has no execution character set but UTF-8, and it takes the bytes of a string literal as
# they stand: so the fuzz build compiles a folder from code-page-1250 copies of its sources, and
# the program's texts and file names come out as the program's bytes.
function(use_cp1250_copies sources_var)
  file(GLOB originals CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  set(copies_dir ${CMAKE_CURRENT_BINARY_DIR}/cp1250)
  file(MAKE_DIRECTORY ${copies_dir})
  set(copies)
  foreach(original ${originals})
    get_filename_component(name ${original} NAME)
    add_custom_command(OUTPUT ${copies_dir}/${name}
                       COMMAND iconv -f UTF-8 -t CP1250 -o ${copies_dir}/${name} ${original}
                       DEPENDS ${original} VERBATIM)
    list(APPEND copies ${copies_dir}/${name})
  endforeach()
  # The headers are listed too, so that they are copied before the sources that include them.
  set(${sources_var} ${copies} PARENT_SCOPE)
endfunction()
