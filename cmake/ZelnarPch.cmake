# Precompiled headers: each library (and test executable) compiles the Qt and
# run-time headers nearly every unit includes once, instead of once a unit.
# A unit must still include what it uses: the list only speeds it up.
set(ZELNAR_PCH_BASE
    <QByteArray> <QDateTime> <QDir> <QFile> <QHash> <QList> <QMap> <QObject> <QString> <QStringList>
    <QVariant> <QtGlobal> <algorithm> <functional> <map> <memory> <optional> <vector>)
set(ZELNAR_PCH_RTL [["Exception.h"]] [["FormatSettings.h"]] [["SysUtils.h"]] [["DateUtils.h"]]
    [["StrUtils.h"]] [["Variant.h"]] [["Currency.h"]])
set(ZELNAR_PCH_WIDGETS <QApplication> <QWidget> <QPainter> <QLabel> <QLineEdit> <QTableView> <QHeaderView>
    <QKeyEvent> <QPointer> <QTimer>)

# zelnar_precompile(<target> [WIDGETS] [TESTS])
function(zelnar_precompile target)
    cmake_parse_arguments(ARG "WIDGETS;TESTS" "" "" ${ARGN})
    set(lCabecalhos ${ZELNAR_PCH_BASE} ${ZELNAR_PCH_RTL})
    if(ARG_WIDGETS)
        list(APPEND lCabecalhos ${ZELNAR_PCH_WIDGETS})
    endif()
    if(ARG_TESTS)
        list(APPEND lCabecalhos <gtest/gtest.h>)
    endif()
    target_precompile_headers(${target} PRIVATE ${lCabecalhos})
endfunction()

# A precompiled header is large (the Qt headers with their debug information) and slow to build:
# the first target of each kind (libraries or tests, with or without widgets) builds it, the
# others of that kind reuse it, as they compile with the same flags.
function(zelnar_precompile_shared target kind)
    set(lDono ZELNAR_PCH_${kind}${ARGN})
    get_property(lJaHa GLOBAL PROPERTY ${lDono} SET)
    if(lJaHa)
        get_property(lOutro GLOBAL PROPERTY ${lDono})
        target_precompile_headers(${target} REUSE_FROM ${lOutro})
    else()
        if(kind STREQUAL "TESTS")
            zelnar_precompile(${target} ${ARGN} TESTS)
        else()
            zelnar_precompile(${target} ${ARGN})
        endif()
        set_property(GLOBAL PROPERTY ${lDono} ${target})
    endif()
endfunction()

# Every target of the directory and of the directories below it.
function(zelnar_targets_of dir out)
    get_property(lAlvos DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(lSubpastas DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(lSub IN LISTS lSubpastas)
        zelnar_targets_of(${lSub} lDoSub)
        list(APPEND lAlvos ${lDoSub})
    endforeach()
    set(${out} ${lAlvos} PARENT_SCOPE)
endfunction()

# Called once at the end of the top-level CMakeLists: every library zelnar_<...>
# and every test executable gets the precompiled headers, with the widget
# headers where it links widgets. New folders need nothing of their own.
function(zelnar_precompile_all)
    zelnar_targets_of(${PROJECT_SOURCE_DIR} lAlvos)
    # The owners first: the bottom library of each kind, so no library waits on one above it, and
    # the test programs with the fewest Qt modules (GCC refuses a header built with a macro that a
    # user of it does not define, and accepts one that it did not see).
    list(REMOVE_ITEM lAlvos zelnar_core zelnar_ui core_tests ui_tests)
    list(PREPEND lAlvos zelnar_core zelnar_ui core_tests ui_tests)
    foreach(lAlvo IN LISTS lAlvos)
        get_target_property(lTipo ${lAlvo} TYPE)
        get_target_property(lLigacoes ${lAlvo} LINK_LIBRARIES)
        if(NOT lLigacoes)
            set(lLigacoes "")
        endif()
        set(lWidgets "")
        if(lAlvo STREQUAL "zelnar_ui" OR lAlvo MATCHES "_forms$" OR lLigacoes MATCHES "Qt6::Widgets|zelnar_ui|_forms|zelnar_app|zelnar_testmain_gui")
            set(lWidgets WIDGETS)
        endif()
        if(lTipo STREQUAL "STATIC_LIBRARY" AND lAlvo MATCHES "^zelnar_" AND NOT lAlvo MATCHES "^zelnar_(testmain|bench)")
            zelnar_precompile_shared(${lAlvo} LIBS ${lWidgets})
        elseif(lTipo STREQUAL "EXECUTABLE" AND lAlvo MATCHES "_tests$")
            zelnar_precompile_shared(${lAlvo} TESTS ${lWidgets})
        endif()
    endforeach()
endfunction()
