/*
 * Keeps the payment rows of an invoice consistent and translates their three coded columns to and
 * from text. Each code is a zero-based position in one of the static lists, and Textos picks the
 * list for both field handlers. New rows start without integration or card brand. Before a post,
 * the value, CNPJ, description and integration are checked against the payment type, and then the
 * columns that do not apply to that type are reset.
 */
#include "notafiscal/TMov_NotaFiscalPagamento.h"

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"

namespace {

// Takes list positions, not the number printed in the text: 2 is "03 - Cartão de Crédito", 3 is
// "04 - Cartão de Débito" and 14 is "17 - Pagamento Instantâneo (PIX) - Dinamico", which therefore
// follows the card rules too.
bool Cartao(int pTipo)
{
    return pTipo == 2 || pTipo == 3 || pTipo == 14;
}

}  // namespace

const QStringList &TMov_NotaFiscalPagamento::Tipos()
{
    // The position is what gets stored, so the list is not sorted by printed code: "14 - Duplicata
    // Mercantil" sits at 12, after "99 - Outros" at 11. New types must go at the end, because
    // saved rows and the literals 2, 3, 10, 11 and 14 in this class depend on the present order.
    static const QStringList l = [] {
        QStringList r;
        for (const char *t : {"01 - Dinheiro", "02 - Cheque", "03 - Cartão de Crédito", "04 - Cartão de Débito",
                              "05 - Cartão da Loja (Parcelamento Proprio)", "10 - Vale Alimentação", "11 - Vale Refeição",
                              "12 - Vale Presente", "13 - Vale Combustível", "15 - Boleto Bancário", "90 - Sem pagamento",
                              "99 - Outros", "14 - Duplicata Mercantil", "16 - Depósito Bancário",
                              "17 - Pagamento Instantâneo (PIX) - Dinamico", "18 - Transferência bancária, Carteira Digital",
                              "19 - Programa de fidelidade, Cashback, Crédito Virtual",
                              "20 - Pagamento Instantâneo (PIX) - Estatico", "21 - Trocas e Devoluções (Credito em loja)",
                              "22 - Pagamento Eletronico não informado (falha no hardware)", "91 - Pagamento Posterior",
                              "23 - Pagamento Instantâneo (PIX) - Automático", "24 - TEF - \"Book Transfer\""})
            r << S(t);
        return r;
    }();
    return l;
}

const QStringList &TMov_NotaFiscalPagamento::Integracoes()
{
    static const QStringList l = {S("Não informado"), S("Não integrado"), S("Integrado")};
    return l;
}

const QStringList &TMov_NotaFiscalPagamento::Bandeiras()
{
    // Order matters here as well: "Nenhum" must stay at position 61, the number written by
    // DataSetNewRecord and DataSetBeforePost. Further brands can only be appended.
    static const QStringList l = [] {
        QStringList r;
        for (const char *t : {
             "VISA", "MASTERCARD", "AMERICAN EXPRESS", "SOROCRED", "OUTROS", "ALGORIX", "MAESTRO", "VISA CRÉDITO",
             "VISA ELECTRON", "AMEX", "CRÉDITO COM SENHA", "BANESE CARD", "BANRICOMPRAS", "SODEXO", "VERDECARD", "ALELO",
             "ALIMENTAÇÃO", "AURA", "BANESCARD CRÉDITO À VISTA", "CABAL", "CRÉDITO", "CREDSYSTEM",
             "CREDZ CRÉDITO À VISTA", "DINERS", "DISCOVER", "ELO CRÉDITO", "ELO DÉBITO", "FLEX CAR", "GOOD CARD",
             "GREEN CARD", "JCB", "POLICARD", "PRIVATE LABEL", "REFEIÇÃO", "SIMULAÇÃO CREDIÁRIO", "VALECARD", "VEROCARD",
             "VISA CREDIÁRIO", "VISA PARCELADO LOJA", "COOPERCRED", "CREDI-SHOP", "FANCARD", "FROTA", "HIPERCARD",
             "USECARD", "ADIANTAMENTO DE SALÁRIO", "PAT", "AVISTA", "BNBCLUBE", "MAIS", "NUTRICASH", "PLANVALE", "SAPORE",
             "SICREDI", "TICKET", "VALEMULTI", "VEROCHEQUE", "REDE ESTRADA", "TICKET CAR", "TRICARD", "ELO", "Nenhum",
             "TELENET", "VISA VALE", "SOLLO", "SIDECARD", "BANQUET", "REDESHOP", "PÃO DE AÇUCAR", "FINIVEST", "BANESCARD",
             "LOSANGO", "CARDSYSTEM", "BONUS CBA", "CETELEM", "VALEFROTA", "VALEFACIL", "VR", "BANRISUL", "BANPARÁ",
             "AMAZONCARD", "YAMADA", "GOIASCARD", "CREDPAR", "BOTICARIO", "ASCARD", "JETPAR", "MAXXCARD", "GARANTIDO",
             "AMAZONPRIME", "CREDZ", "LIBERCARD", "PEELA", "UP", "REFEISUL","TODAS"})
            r << S(t);
        return r;
    }();
    return l;
}

const QStringList &TMov_NotaFiscalPagamento::Textos(const TField *pCampo)
{
    if (pCampo->FieldName().compare(S("TIPO"), Qt::CaseInsensitive) == 0)
        return Tipos();
    if (pCampo->FieldName().compare(S("TBAND"), Qt::CaseInsensitive) == 0)
        return Bandeiras();
    // Any column other than TIPO and TBAND falls through to the integration texts, so a newly
    // hooked coded column needs its own branch above.
    return Integracoes();
}

void TMov_NotaFiscalPagamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("FK_NOTA_FISCAL"), S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_PAGAMENTO");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_PAGAMENTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
    DefTabela().SQL_Select =
        S("select P.* from NOTA_FISCAL_PAGAMENTO P where P.FK_NOTA_FISCAL = :FK_NOTA_FISCAL order by P.ID");
}

void TMov_NotaFiscalPagamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // The handlers go on exactly the columns Textos can resolve.
    for (const char *c : {"TIPO", "TPINTEGRA", "TBAND"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
        f->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
        f->SetAlignment(taLeftJustify);
    }
}

void TMov_NotaFiscalPagamento::DataSetNewRecord(TDataSet *)
{
    // Defaults are set only in browsing status, the same condition DataSetBeforePost uses.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    // Position 0, "Não informado", is refused for card types before a post, so the user has to
    // choose an integration for them.
    Campo(S("TPINTEGRA"))->SetAsInteger(0);
    Campo(S("TBAND"))->SetAsInteger(61);
}

void TMov_NotaFiscalPagamento::DataSetBeforePost(TDataSet *)
{
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    // The payments of a document issued by another party are taken as they came.
    if (auto *n = dynamic_cast<TBaseSistema *>(Owner()); n && n->DtSet()->FindField(S("EMISSAO_TIPO")) &&
                                                         n->Campo(S("EMISSAO_TIPO"))->AsInteger() == 1)
        return;
    // Again a list position: 10 is "90 - Sem pagamento" and 11 is "99 - Outros".
    const int lTipo = Campo(S("TIPO"))->AsInteger();
    const double lValor = Campo(S("VALOR"))->AsFloat();
    // Together with the next check this ties value to type: type 10 must carry exactly 0, and the
    // others more than 0. A negative value on type 10 passes here and is stopped below.
    if (lValor <= 0 && lTipo != 10)
        throw TExceptionValidacao(S("Valor do pagamento deve ser maior que zero!"));
    if (lTipo == 10 && lValor != 0)
        throw TExceptionValidacao(S("Para o tipo \"Sem Pagamento\" o valor deve ser igual a Zero!"));
    const QString lCnpj = Campo(S("CNPJ"))->AsString();
    // The CNPJ is optional: blank or only spaces passes, and anything else must be valid.
    if (!lCnpj.trimmed().isEmpty() && !TPZ_Validacao::CNPJValido(lCnpj))
        throw TExceptionValidacao(S("CNPJ do Intermediador de pagamento inválido!"));
    if (lTipo == 11 && Campo(S("XPAG"))->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Preencha a Descrição do pagamento!"));
    // Only the integration is required of card types; a brand of 61 is accepted.
    if (Cartao(lTipo) && Campo(S("TPINTEGRA"))->AsInteger() == 0)
        throw TExceptionValidacao(S("Para pagametos cartão, o campo integração não pode ser \"Não informar\""));
    // Reached only once the checks have passed, so a refused row keeps what the user typed.
    // Changing a row from credit card to cash, for example, drops its old integration and brand
    // here.
    if (!Cartao(lTipo)) {
        Campo(S("TPINTEGRA"))->SetAsInteger(0);
        Campo(S("TBAND"))->SetAsInteger(61);
    }
    // The free description belongs to "99 - Outros" alone; text left from an earlier choice of
    // type is wiped.
    if (lTipo != 11)
        Campo(S("XPAG"))->SetAsString(QString());
}

void TMov_NotaFiscalPagamento::FieldGetText(TField *Sender, QString &Text, bool)
{
    // A null field leaves Text as the caller passed it, whereas a code outside the list blanks it.
    if (Sender->IsNull())
        return;
    const QStringList &l = Textos(Sender);
    const int c = Sender->AsInteger();
    Text = c >= 0 && c < l.size() ? l.at(c) : QString();
}

void TMov_NotaFiscalPagamento::FieldSetText(TField *Sender, const QString &Text)
{
    // Nothing to do when an empty field stays empty. On a filled field, empty text is not in the
    // list, so the search below gives -1 and the stored code remains.
    if (Sender->IsNull() && Text.isEmpty())
        return;
    const QStringList &l = Textos(Sender);
    // A text outside the table stores nothing.
    const int c = int(l.indexOf(Text));
    if (c >= 0)
        Sender->SetAsInteger(c);
}
