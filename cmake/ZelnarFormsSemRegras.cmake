# A screens folder (forms/) holds widgets and calls the logic: it opens no
# database transaction, and an operation unit kept there (TOtr_, TMov_, uTOtr_,
# uTMov_) has a widget of its own. Used by the configuration on the whole tree
# and, in script mode, by the test that shows the check refusing a sample:
#
#   cmake -DZELNAR_PASTA_AMOSTRA=<folder> -DZELNAR_QT_WIDGETS=<QtWidgets include folder>
#         -DZELNAR_RAIZ=<checkout> -P ZelnarFormsSemRegras.cmake

if(CMAKE_SCRIPT_MODE_FILE)
    cmake_minimum_required(VERSION 3.25)
endif()

# Text that opens a transaction: a start, a transaction made or asked for.
set(ZELNAR_ABRE_TRANSACAO
    "StartTransaction[ \t]*\\(|GetNewAbsTransaction[ \t]*\\(|TAbsTransaction(ReadOnly)?[ \t]+[A-Za-z_][A-Za-z0-9_]*[ \t]*[({;]|make_unique<TAbsTransaction|new[ \t]+TAbsTransaction")
set(ZELNAR_PREFIXOS_OPERACAO "^(TOtr_|TMov_|uTOtr_|uTMov_)")

# The project's widget headers: those of ui/ and of every forms/ folder, by file name.
function(zelnar_cabecalhos_de_tela pRaiz pSaida)
    file(GLOB_RECURSE lUi ${pRaiz}/ui/*.h)
    file(GLOB lPastas LIST_DIRECTORIES true ${pRaiz}/*)
    set(lForms "")
    foreach(lPasta IN LISTS lPastas)
        if(IS_DIRECTORY ${lPasta}/forms)
            file(GLOB_RECURSE lAchados ${lPasta}/forms/*.h)
            list(APPEND lForms ${lAchados})
        endif()
    endforeach()
    set(lNomes "")
    foreach(lCabecalho IN LISTS lUi lForms)
        get_filename_component(lNome ${lCabecalho} NAME)
        list(APPEND lNomes ${lNome})
    endforeach()
    set(${pSaida} ${lNomes} PARENT_SCOPE)
endfunction()

# Text without its line comments: a comment may name what the code must not do.
function(zelnar_sem_comentarios pTexto pSaida)
    string(REGEX REPLACE "//[^\n]*" "" lTexto "${pTexto}")
    set(${pSaida} "${lTexto}" PARENT_SCOPE)
endfunction()

# True when one of the unit's includes is a widget header.
function(zelnar_inclui_tela pTexto pQtWidgets pCabecalhosTela pSaida)
    string(REGEX MATCHALL "#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]" lIncludes "${pTexto}")
    foreach(lInclude IN LISTS lIncludes)
        string(REGEX REPLACE "#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"]" "\\1" lCaminho "${lInclude}")
        get_filename_component(lNome ${lCaminho} NAME)
        if(lCaminho MATCHES "^QtWidgets/" OR (pQtWidgets AND EXISTS ${pQtWidgets}/${lNome} AND lNome MATCHES "^Q")
           OR lNome IN_LIST pCabecalhosTela)
            set(${pSaida} TRUE PARENT_SCOPE)
            return()
        endif()
    endforeach()
    set(${pSaida} FALSE PARENT_SCOPE)
endfunction()

# The refusals for the files pArquivos of forms/ folders, each naming its file
# relative to pRaiz.
function(zelnar_recusas_forms pRaiz pQtWidgets pArquivos pSaida)
    zelnar_cabecalhos_de_tela(${pRaiz} lCabecalhosTela)
    set(lRecusas "")
    set(lUnidadesVistas "")
    foreach(lArquivo IN LISTS pArquivos)
        file(RELATIVE_PATH lRelativo ${pRaiz} ${lArquivo})
        file(READ ${lArquivo} lBruto)
        zelnar_sem_comentarios("${lBruto}" lTexto)
        if(lTexto MATCHES "${ZELNAR_ABRE_TRANSACAO}")
            list(APPEND lRecusas "${lRelativo}: opens a database transaction (${CMAKE_MATCH_0})")
        endif()
        get_filename_component(lNome ${lArquivo} NAME_WE)
        get_filename_component(lPasta ${lArquivo} DIRECTORY)
        if(lNome MATCHES "${ZELNAR_PREFIXOS_OPERACAO}" AND NOT "${lPasta}/${lNome}" IN_LIST lUnidadesVistas)
            list(APPEND lUnidadesVistas "${lPasta}/${lNome}")
            set(lUnidade "")
            foreach(lExtensao .h .cpp)
                if(EXISTS ${lPasta}/${lNome}${lExtensao})
                    file(READ ${lPasta}/${lNome}${lExtensao} lParte)
                    zelnar_sem_comentarios("${lParte}" lParte)
                    string(APPEND lUnidade "${lParte}\n")
                endif()
            endforeach()
            zelnar_inclui_tela("${lUnidade}" "${pQtWidgets}" "${lCabecalhosTela}" lTemTela)
            if(NOT lTemTela)
                file(RELATIVE_PATH lRelUnidade ${pRaiz} ${lPasta}/${lNome})
                list(APPEND lRecusas "${lRelUnidade}: an operation with no widget of its own")
            endif()
        endif()
    endforeach()
    set(${pSaida} ${lRecusas} PARENT_SCOPE)
endfunction()

function(zelnar_falhar_recusas_forms pRecusas)
    if(pRecusas)
        list(JOIN pRecusas "\n  " lLista)
        message(FATAL_ERROR "A screens file holds what belongs to the folder's logic library: open the transaction "
                            "in an entity or operation there, and move an operation without widgets out of forms/:"
                            "\n  ${lLista}")
    endif()
endfunction()

# Every .h and .cpp of the checkout's forms/ folders.
function(zelnar_check_forms_sem_regras)
    get_target_property(lQtWidgets Qt6::Widgets INTERFACE_INCLUDE_DIRECTORIES)
    set(lPastaQt "")
    foreach(lDir IN LISTS lQtWidgets)
        if(lDir MATCHES "QtWidgets$")
            set(lPastaQt ${lDir})
        endif()
    endforeach()
    file(GLOB lPastas LIST_DIRECTORIES true ${PROJECT_SOURCE_DIR}/*)
    set(lArquivos "")
    foreach(lPasta IN LISTS lPastas)
        if(EXISTS ${lPasta}/CMakeLists.txt AND IS_DIRECTORY ${lPasta}/forms)
            file(GLOB_RECURSE lAchados CONFIGURE_DEPENDS ${lPasta}/forms/*.h ${lPasta}/forms/*.cpp)
            list(FILTER lAchados EXCLUDE REGEX "/tests/")
            list(APPEND lArquivos ${lAchados})
        endif()
    endforeach()
    zelnar_recusas_forms(${PROJECT_SOURCE_DIR} "${lPastaQt}" "${lArquivos}" lRecusas)
    zelnar_falhar_recusas_forms("${lRecusas}")
    # The test that shows the check refusing a sample runs this file in script mode.
    set(ZELNAR_QT_WIDGETS_DIR ${lPastaQt} CACHE INTERNAL "")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE AND ZELNAR_PASTA_AMOSTRA)
    file(GLOB_RECURSE lAmostras ${ZELNAR_PASTA_AMOSTRA}/*.h ${ZELNAR_PASTA_AMOSTRA}/*.cpp)
    zelnar_recusas_forms(${ZELNAR_RAIZ} "${ZELNAR_QT_WIDGETS}" "${lAmostras}" lRecusas)
    zelnar_falhar_recusas_forms("${lRecusas}")
endif()
