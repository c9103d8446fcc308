# Every header compiles on its own: each is included alone in a source of its own, so a header that
# leans on what its includer happened to include first fails the build.
file(GLOB_RECURSE quendal_headers RELATIVE ${PROJECT_SOURCE_DIR} CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/app/*.h ${PROJECT_SOURCE_DIR}/forms/*.h ${PROJECT_SOURCE_DIR}/runtime/*.h
    ${PROJECT_SOURCE_DIR}/fs/*.h ${PROJECT_SOURCE_DIR}/resources/*.h ${PROJECT_SOURCE_DIR}/tests/*.h
    ${PROJECT_SOURCE_DIR}/bench/*.h)
set(quendal_header_sources)
foreach(header IN LISTS quendal_headers)
    string(MAKE_C_IDENTIFIER "${header}" stem)
    set(source ${CMAKE_BINARY_DIR}/header_check/${stem}.cpp)
    file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
    list(APPEND quendal_header_sources ${source})
endforeach()
add_library(header_check OBJECT ${quendal_header_sources})
set_target_properties(header_check PROPERTIES AUTOMOC OFF)
target_include_directories(header_check PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(header_check PRIVATE quendal_options Qt6::Widgets Qt6::Test)
target_compile_options(header_check PRIVATE -UQT_NO_CAST_FROM_ASCII)
