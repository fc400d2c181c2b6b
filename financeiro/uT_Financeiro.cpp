/*
 * Turns the integer codes held in fields into the texts shown to the user, and back. A text's
 * position in its list is its code, so reordering or inserting in the middle changes what existing
 * codes mean, and new texts belong at the end. Callers hand one of the lists to TextoDoCodigo or
 * CodigoDoTexto, which do the two conversions.
 */
#include "financeiro/uT_Financeiro.h"
#include "ListasComuns.h"

#include "TDadosGerais.h"
#include "TField.h"
#include "TPZ_Numeric.h"

namespace {

// Some literals hold accented letters, so they are decoded explicitly as UTF-8.
QStringList Lista(std::initializer_list<const char *> pTextos)
{
    QStringList r;
    for (const char *t : pTextos)
        r << QString::fromUtf8(t);
    return r;
}

}  // namespace

namespace FinanceiroTextos {

const QStringList &ParcelaStatus()
{
    // A function static is built on the first call and lives until the program ends, so the
    // returned reference stays valid.
    static const QStringList l = Lista({"Aberta", "Parcialmente Baixada", "Baixada"});
    return l;
}

const QStringList &CobrancaTipo()
{
    static const QStringList l = Lista({"Em Carteira", "Boleto", "Depósito", "Cartão", "Cheque", "PIX"});
    return l;
}

const QStringList &CnabStatus()
{
    static const QStringList l = Lista({"Envio: Aguardando", "Retorno: Aguardando", "Retorno: Confirmado",
                                        "Retorno: Confirmado - Baixa", "Envio: Pré-Gerado"});
    return l;
}

const QStringList &CnabTipoEmissao()
{
    static const QStringList l = Lista({"Banco Emite", "Cliente Emite", "Banco Reemite", "Banco Não Reemite"});
    return l;
}

const QStringList &TipoDesconto()
{
    static const QStringList l = Lista({"Sem Desconto", "Até Vencimento", "Até X Dias antes do Vencimento"});
    return l;
}

const QStringList &TipoOperacao()
{
    static const QStringList l = Lista({"Operação Direta", "Dependente da Operadora"});
    return l;
}

const QStringList &PrazoTipo()
{
    static const QStringList l = Lista({"Corrido", "Fixo"});
    return l;
}

const QStringList &PrazoTipoBaixa()
{
    static const QStringList l = Lista({"Manual", "Automático"});
    return l;
}

const QStringList &PrazoStatus()
{
    return TextosAtivoInativo();
}

const QStringList &PrazoTipoConta()
{
    static const QStringList l = Lista({"Todos", "Contas a Pagar", "Contas a Receber"});
    return l;
}

const QStringList &PrazoVencimento()
{
    static const QStringList l =
        Lista({"Dias iguais para todas as parcelas", "Escolher os dias de vencimento de cada parcela"});
    return l;
}

const QStringList &PrazoAvistaAprazo()
{
    static const QStringList l = Lista({"A Vista", "A Prazo"});
    return l;
}

// A null field and a code outside the list both give an empty text: with CobrancaTipo, 1 gives
// Boleto and 6 gives nothing.
QString TextoDoCodigo(const QStringList &pLista, const TField *pCampo)
{
    if (pCampo->IsNull())
        return QString();
    const int c = pCampo->AsInteger();
    return c >= 0 && c < pLista.size() ? pLista.at(c) : QString();
}

// Blank text and text not in the list leave the field as it was; the match is exact, case
// included, so Boleto writes 1 but boleto writes nothing.
void CodigoDoTexto(const QStringList &pLista, TField *pCampo, const QString &pTexto)
{
    if (pTexto.trimmed().isEmpty())
        return;
    const int c = int(pLista.indexOf(pTexto));
    if (c >= 0)
        pCampo->SetAsInteger(c);
}

}  // namespace FinanceiroTextos

