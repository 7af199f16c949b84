# Run at every build, with SAMPLES and PROGRAM_FOLDER set. A folder that holds anything is the user's and is
# left alone: a sample pairs file beside somebody's own table would pass for its export.
foreach(folder Data Texts)
    # The folder's own name is no pattern, whatever it holds.
    string(REGEX REPLACE "([][*?])" "[\\1]" literal "${PROGRAM_FOLDER}/${folder}")
    file(GLOB present "${literal}/*")
    if(NOT present)
        file(COPY ${SAMPLES}/${folder} DESTINATION ${PROGRAM_FOLDER})
    endif()
endforeach()
file(MAKE_DIRECTORY ${PROGRAM_FOLDER}/Projects)
