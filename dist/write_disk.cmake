# Lays out the installation disk: run by the build with
#   DISK_DIR     the disk's folder
#   PRODUCT      the product's name, line 1 of the scripts
#   PROGRAM      the installer program, copied as "setup"
#   FILES        source>destination pairs, comma-separated; the destination
#                is below the Windows directory, written with '/'
#   DIRECTORIES  the directories to make below the Windows directory, parents
#                first, comma-separated
# Writes setup.xdt and setupNT.xdt (the same script for both lines of the
# system) with CR LF line ends, as a DOS disk holds them.
string(REPLACE "," ";" files "${FILES}")
string(REPLACE "," ";" directories "${DIRECTORIES}")
file(MAKE_DIRECTORY ${DISK_DIR})

set(total 0)
set(records "")
foreach(directory IN LISTS directories)
  string(REPLACE "/" "\\" directory "${directory}")
  string(APPEND records "%D${directory}\r\n")
endforeach()
foreach(entry IN LISTS files)
  string(FIND "${entry}" ">" split REVERSE)
  string(SUBSTRING "${entry}" 0 ${split} source)
  math(EXPR after "${split} + 1")
  string(SUBSTRING "${entry}" ${after} -1 destination)
  get_filename_component(name "${source}" NAME)
  # Copied with its permissions, so the saver stays a program.
  file(COPY "${source}" DESTINATION ${DISK_DIR})
  file(SIZE "${source}" size)
  math(EXPR total "${total} + ${size}")
  string(REPLACE "/" "\\" destination "${destination}")
  string(APPEND records "%R${name}\r\n%W${destination}\r\n")
endforeach()

file(COPY_FILE "${PROGRAM}" "${DISK_DIR}/setup")
set(script "${PRODUCT}\r\n${total}\r\n${records}")
file(WRITE ${DISK_DIR}/setup.xdt "${script}")
file(WRITE ${DISK_DIR}/setupNT.xdt "${script}")
