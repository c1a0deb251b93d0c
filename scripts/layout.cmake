# The install step's own part of laying out the program folder (see "The program folder" in
# CMakeLists.txt). cmake_install.cmake sets QV_STAGE, QV_BUILD_DIR and QV_MKSTORE, includes
# this file and calls qv_layout_begin(); then the executable and the guide are installed into
# the staging folder; then qv_layout_commit() puts them in place.

# cmake_install.cmake sets no policies of its own.
cmake_policy(VERSION 3.21)

set(QV_DEST "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")
set(QV_STAGED "${QV_DEST}/${QV_STAGE}")
# What the layout puts in the folder; everything else there is the person's.
set(QV_LAYOUT_FILES Quorvane Guida.pdf unins000.dll)

function(qv_layout_clear_stage)
  foreach(name IN LISTS QV_LAYOUT_FILES)
    file(REMOVE "${QV_STAGED}/${name}")
  endforeach()
endfunction()

# Removes the staged files and the staging folder, when nothing else lies in it.
function(qv_layout_drop_stage)
  if(IS_DIRECTORY "${QV_STAGED}")
    qv_layout_clear_stage()
    file(GLOB left LIST_DIRECTORIES true "${QV_STAGED}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${QV_STAGED}")
    endif()
  endif()
endfunction()

function(qv_layout_fail why)
  qv_layout_drop_stage()
  message(FATAL_ERROR "The program folder ${QV_DEST} was not laid out: ${why}.")
endfunction()

function(qv_layout_begin)
  file(REAL_PATH "${QV_BUILD_DIR}" build)
  file(REAL_PATH "${QV_DEST}" dest)
  cmake_path(IS_PREFIX build "${dest}" NORMALIZE inside)
  if(inside)
    qv_layout_fail("it lies in the build folder ${QV_BUILD_DIR}, which a clean deletes")
  endif()
  if(EXISTS "${QV_DEST}" AND NOT IS_DIRECTORY "${QV_DEST}")
    qv_layout_fail("it is a file, not a folder")
  endif()
  foreach(name IN LISTS QV_LAYOUT_FILES)
    if(IS_DIRECTORY "${QV_DEST}/${name}")
      qv_layout_fail("${name} in it is a folder")
    endif()
  endforeach()
  execute_process(COMMAND "${CMAKE_COMMAND}" -E make_directory "${QV_STAGED}"
                  RESULT_VARIABLE failed ERROR_QUIET)
  if(failed)
    qv_layout_fail("the folder cannot be created or written")
  endif()
  # Left by a layout that was interrupted.
  qv_layout_clear_stage()
endfunction()

function(qv_layout_commit)
  # The default password store only where there is none: an existing one is the person's.
  set(store "${QV_DEST}/unins000.dll")
  if(NOT EXISTS "${store}" AND NOT IS_SYMLINK "${store}")
    execute_process(COMMAND "${QV_MKSTORE}" "${QV_STAGED}/unins000.dll" RESULT_VARIABLE failed)
    if(failed)
      qv_layout_fail("the password store could not be written")
    endif()
  endif()
  # Each rename replaces a file whole; the executable goes last.
  set(replaced)
  foreach(name IN ITEMS unins000.dll Guida.pdf Quorvane)
    set(staged "${QV_STAGED}/${name}")
    if(NOT EXISTS "${staged}")
      continue()
    endif()
    if(name STREQUAL "unins000.dll")
      file(RENAME "${staged}" "${QV_DEST}/${name}" RESULT result NO_REPLACE)
      if(result STREQUAL "NO_REPLACE")
        # A store that appeared meanwhile is the person's too.
        file(REMOVE "${staged}")
        continue()
      endif()
    else()
      file(RENAME "${staged}" "${QV_DEST}/${name}" RESULT result)
    endif()
    if(NOT result STREQUAL "0")
      if(replaced)
        message(FATAL_ERROR "The program folder ${QV_DEST} was laid out only in part: "
                            "${replaced} put in place, ${name} not (${result}).")
      endif()
      qv_layout_fail("${name} could not be put in place (${result})")
    endif()
    list(APPEND replaced ${name})
  endforeach()
  qv_layout_drop_stage()
  message(STATUS "Program folder: ${QV_DEST}")
endfunction()
