# Writes the schema scripts into a C++ source as raw string literals.
# Called with SAIDA (the .cpp to write) and SCRIPTS (the .sql files, in order).
set(lConteudo "// Generated from database/schema/*.sql at build time.\n#include \"TAbsSchema.h\"\n\n")
string(APPEND lConteudo "const std::vector<TAbsSchema::TScript> &TAbsSchema::Scripts()\n{\n    static const std::vector<TScript> lScripts = {\n")
foreach(lArquivo IN LISTS SCRIPTS)
    get_filename_component(lNome ${lArquivo} NAME)
    string(REGEX MATCH "^[0-9]+" lVersao ${lNome})
    math(EXPR lVersao "${lVersao}")
    file(READ ${lArquivo} lTexto)
    string(APPEND lConteudo "        {${lVersao}, QStringLiteral(\"${lNome}\"), QString::fromUtf8(R\"zelnar_sql(${lTexto})zelnar_sql\")},\n")
endforeach()
string(APPEND lConteudo "    };\n    return lScripts;\n}\n")
file(WRITE ${SAIDA} "${lConteudo}")
