# add_host_plugin(<name> <sources>...)
#
# Makes the object library <name>Objects, which tests link, and the module <name>, which the host
# loads. Plug-ins keep to C++14 and to the API of Qt 5.6, the real host's Qt; some of that API is
# deprecated in later versions.
function(add_host_plugin name)
    add_library(${name}Objects OBJECT ${ARGN})
    set_target_properties(${name}Objects PROPERTIES CXX_STANDARD 14)
    target_compile_definitions(${name}Objects PRIVATE QT_NO_DEPRECATED_WARNINGS)
    target_include_directories(${name}Objects PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${name}Objects PUBLIC PluginCommon PlotmereFramework Quorvel Qt5::Widgets)

    add_library(${name} MODULE)
    target_link_libraries(${name} PRIVATE ${name}Objects)
    set_target_properties(${name} PROPERTIES
        PREFIX ""
        LIBRARY_OUTPUT_DIRECTORY ${PLOTMERE_PLUGIN_DIR})
    if(NOT WIN32)
        target_link_options(${name} PRIVATE
            LINKER:--version-script=${PROJECT_SOURCE_DIR}/cmake/plugin-exports.map
            LINKER:--no-undefined)
    endif()
endfunction()
