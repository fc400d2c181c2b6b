/*
 * Builds the choice lists of the party screens by pairing stored codes with the texts shown for
 * them. Most lists take their texts from CadastroTextos and pair them by position, so the order of
 * those texts decides which code each one gets. The unnamed TBaseSistema parameter is not used by
 * any of them.
 */
#include "pessoas/forms/uT_ItensPessoas.h"

#include "ListasComuns.h"
#include "pessoas/uT_CadastroTextos.h"
#include "enums/TNumericoFiltro.h"

namespace {

// Coded items: the stored code and the text the entity shows for it.
TItensTela Codigos(const QStringList &pCodigos, const QStringList &pTextos)
{
    TItensTela r;
    // The codes set the length: there must be at least as many texts, and extra texts are left
    // out.
    for (int i = 0; i < pCodigos.size(); ++i)
        r.append({pCodigos.at(i), pTextos.at(i)});
    return r;
}
// Gives pQuantos consecutive numbers as text, so Numeros(0, 3) yields "0", "1" and "2".
QStringList Numeros(int pDe, int pQuantos)
{
    QStringList r;
    for (int i = 0; i < pQuantos; ++i)
        r << QString::number(pDe + i);
    return r;
}

}  // namespace

namespace ItensPessoas {

TItensTela Pessoa(TBaseSistema *)
{
    return Codigos({QStringLiteral("J"), QStringLiteral("F")}, CadastroTextos::PessoaTipo());
}
TItensTela Status(TBaseSistema *)
{
    return Codigos(Numeros(0, 3), CadastroTextos::Status());
}
TItensTela Contribuinte(TBaseSistema *)
{
    // Written out because the codes are not consecutive: the third text belongs to "9", not "3".
    return Codigos({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("9")}, CadastroTextos::ContribuinteICMS());
}
TItensTela Regime(TBaseSistema *)
{
    return Codigos(Numeros(0, 5), CadastroTextos::RegimeApuracao());
}
TItensTela UFs(TBaseSistema *)
{
    return ItensDeTextos(CadastroTextos::UFs());
}
TItensTela Operadoras(TBaseSistema *)
{
    return Codigos(Numeros(0, 6), CadastroTextos::Operadora());
}
TItensTela Preferencial(TBaseSistema *)
{
    return Codigos(Numeros(0, 4), CadastroTextos::FonePreferencial());
}
TItensTela SimNao(TBaseSistema *)
{
    return ItensDaLista(kSimNao);
}
TItensTela TiposRazao(TBaseSistema *)
{
    // Coded by the search's TStringFiltro.
    return Codigos(Numeros(0, 4), {QStringLiteral("Contendo:"), QStringLiteral("Igual a:"),
                                   QStringLiteral("Começando por:"), QStringLiteral("Terminando por:")});
}

}  // namespace ItensPessoas
