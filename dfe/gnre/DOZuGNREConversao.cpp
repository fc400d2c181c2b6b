/*
 * Translates the GNRE enumerations to and from the texts and numbers used outside the code.
 * Enumerators index the tables directly, so a table must keep the order of its enumeration in the
 * header. A value outside the range gives an empty text, while the reverse lookups ignore case and
 * report through ok whether the text was found.
 */
#include "dfe/gnre/DOZuGNREConversao.h"

namespace {

const char *const kServicos[] = {"GNRERecepcao", "GNRERetRecepcao", "GNREConsultaConfigUF"};
const char *const kSchemas[] = {"Erro", "GNRE", "retGNRE", "procGNRE", "consReciGNRE"};
const char *const kTipos[] = {"0", "1", "2"};

} // namespace

QString LayoutGNREParaServico(TLayOutGNRE AValor)
{
    // An integer cast to the enumeration can hold a value with no table entry; without this test
    // the index would run past the array.
    if (AValor < LayGNRERecepcao || AValor > LayGNREConsultaConfigUF)
        return QString();
    return QString::fromLatin1(kServicos[AValor]);
}

TLayOutGNRE ServicoParaLayoutGNRE(bool &ok, const QString &AValor)
{
    for (int i = LayGNRERecepcao; i <= LayGNREConsultaConfigUF; ++i)
        if (AValor.compare(QLatin1String(kServicos[i]), Qt::CaseInsensitive) == 0) {
            ok = true;
            return TLayOutGNRE(i);
        }
    // An unknown text still returns the first enumerator, so only ok tells it from a real match.
    ok = false;
    return LayGNRERecepcao;
}

TSchemaGNRE LayoutGNREParaSchema(TLayOutGNRE AValor)
{
    switch (AValor) {
    case LayGNRERecepcao:
        return schGNRE;
    case LayGNRERetRecepcao:
        return schretGNRE;
    case LayGNREConsultaConfigUF:
        return schconsReciGNRE;
    }
    return schErro;
}

QString SchemaGNREParaTexto(TSchemaGNRE AValor)
{
    if (AValor < schErro || AValor > schconsReciGNRE)
        return QString();
    return QString::fromLatin1(kSchemas[AValor]);
}

double VersaoGNREParaNumero(TVersaoGNRE AValor)
{
    switch (AValor) {
    case ve100:
        return 1.00;
    case ve200:
        return 2.00;
    }
    // Reached only by a value that is neither layout; 0 is no layout's version.
    return 0;
}

QString TipoGNREParaTexto(TTipoGNRE AValor)
{
    if (AValor < tgSimples || AValor > tgMultiplasReceitas)
        return QString();
    return QString::fromLatin1(kTipos[AValor]);
}

TTipoGNRE TextoParaTipoGNRE(bool &ok, const QString &AValor)
{
    for (int i = tgSimples; i <= tgMultiplasReceitas; ++i)
        if (AValor.compare(QLatin1String(kTipos[i]), Qt::CaseInsensitive) == 0) {
            ok = true;
            return TTipoGNRE(i);
        }
    ok = false;
    return tgSimples;
}
