include(CMakeFindDependencyMacro)

find_dependency(Boost 1.74 COMPONENTS filesystem)
find_dependency(Threads)
find_dependency(XalanC 1.12)
find_dependency(XercesC 3.2)

list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR})
find_dependency(Log4cplus)
list(POP_FRONT CMAKE_MODULE_PATH)

include(${CMAKE_CURRENT_LIST_DIR}/KorvelTargets.cmake)
