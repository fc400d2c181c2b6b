/*
 * Handles one finance account, receivable or payable: it defines the CONTA table and its select,
 * fills defaults on a new row, checks the row before posting and keeps its totals in step. A
 * change to a stored total reaches FieldOnChange, which has RecalcularTotais derive VALOR_TOTAL
 * and SALDO. The default, check and total handlers act only while the dataset status is
 * DtSetSt_Browsing, so loaded rows keep their stored values. The two subclasses supply the ORIGEM
 * value and the lookups. AjustarCentroCusto stands apart: when called, it rescales the cost-centre
 * rows to the sum of the instalments and sends them to the database.
 */
#include "financeiro/TMov_Conta.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TDadosGerais.h"
#include "TPZ_Numeric.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "financeiro/TMov_ContaCentroCusto.h"
#include "financeiro/TMov_ContaParcela.h"
#include "financeiro/uT_Financeiro.h"
#include "uT_TipoComumException.h"
#include "enums/TContaPagarCentroCustoObrig.h"
#include "enums/TContaReceberCentroCustoObrig.h"
#include "enums/TTipoLookup.h"

namespace {

// A change to one of these runs RecalcularTotais, and a new record sets them to 0. CreateAfter
// calls Campo for each name, so every entry must be a field of the dataset.
const char *const kTotais[] = {"TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_MULTA", "TOTAL_JUROS",
                               "TOTAL_NOMINAL", "TOTAL_PAGO", "TOTAL_TAXA_FINANCEIRA"};
// These feed TOTAL_VINCULADO alone; changing one leaves VALOR_TOTAL and SALDO as they are.
const char *const kVinculados[] = {"TOTAL_PAGO_VINCULADO", "TOTAL_ACRESCIMO_VINCULADO", "TOTAL_DESCONTO_VINCULADO"};

// Returns null when there is no global configuration yet, so callers test the result before
// reading a setting.
TSysCfgGeral *Geral()
{
    return GSysCfg() ? GSysCfg()->Geral() : nullptr;
}

}  // namespace

// Tells user work from loading. This is the dataset's Status, not its State: a row in dsEdit or
// dsInsert still counts as browsing here, as DataSetBeforePost shows by testing both.
bool TMov_Conta::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing;
}

TAbsDataBase *TMov_Conta::Base() const
{
    // The cast is there to call DefTabela from a const method; only the connection pointer is read
    // through it.
    return const_cast<TMov_Conta *>(this)->DefTabela().DataBase;
}

// Null when the account owns no instalment entity, so the result must be tested. With several, the
// last in the component list wins.
TMov_ContaParcela *TMov_Conta::Parcelas() const
{
    const auto l = ComponentsOf<TMov_ContaParcela>();
    return l.isEmpty() ? nullptr : l.last();
}

TMov_ContaCentroCusto *TMov_Conta::CentroCusto() const
{
    const auto l = ComponentsOf<TMov_ContaCentroCusto>();
    return l.isEmpty() ? nullptr : l.last();
}

void TMov_Conta::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CONTA");
    DefTabela().Generator = S("GEN_CONTA");
    DefTabela().GeneratorField = S("ID");
    // VALOR_TOTAL follows the same formula as RecalcularTotais, so the two must be changed
    // together. The fee is subtracted when ORIGEM is 0 and added otherwise: 100 with a fee of 4
    // loads as 96 or 104. LKP_ALTERADO_POR is selected empty because FieldGetText supplies its
    // text. LKP_NRO_NOTA takes one invoice of the same order whose STATUS is not 2.
    DefTabela().SQL_Select = S(
        "select C.*,\r"
        "  coalesce(C.TOTAL_NOMINAL, 0) + coalesce(C.TOTAL_MULTA, 0) + coalesce(C.TOTAL_JUROS, 0)\r"
        "  + coalesce(C.TOTAL_ACRESCIMO, 0) - coalesce(C.TOTAL_DESCONTO, 0)\r"
        "  + iif(C.ORIGEM = 0, -1, 1) * coalesce(C.TOTAL_TAXA_FINANCEIRA, 0) VALOR_TOTAL,\r"
        "  coalesce(C.TOTAL_PAGO_VINCULADO, 0) + coalesce(C.TOTAL_DESCONTO_VINCULADO, 0) TOTAL_VINCULADO,\r"
        "  Emp.RAZAO_SOCIAL LKP_EMPRESA, Cad.RAZAO_SOCIAL LKP_CADASTRO, Fp.DESCRICAO LKP_FATURA_PRAZO,\r"
        "  Us.NOME LKP_USUARIO, UsLog.NOME LKP_USUARIO_LOG, cast('' as varchar(100)) LKP_ALTERADO_POR,\r"
        "  (select first 1 N.NRO_NOTA from NOTA_FISCAL N where N.FK_PEDIDO = C.FK_PEDIDO and N.STATUS <> 2) LKP_NRO_NOTA\r"
        "from CONTA C\r"
        "left join CADASTRO Emp on (Emp.ID = C.FK_EMPRESA)\r"
        "left join CADASTRO Cad on (Cad.ID = C.FK_CADASTRO)\r"
        "left join FATURA_PRAZO Fp on (Fp.ID = C.FK_FATURA_PRAZO)\r"
        "left join SYS_USUARIO Us on (Us.ID = C.FK_USUARIO)\r"
        "left join SYS_USUARIO UsLog on (UsLog.ID = C.FK_USUARIO_LOG)\r"
        "where C.ID = :ID");
    // Owned by an invoice, the account is its detail and is written with it.
    if (dynamic_cast<TBaseSistema *>(MasterBase())) {
        DefTabela().FieldKeyMaster = S("ID");
        DefTabela().FieldKeyDetail = S("FK_NOTA_FISCAL");
        // The replacement looks for the exact where text of the select above. If that text is
        // edited and no longer matches, nothing is replaced and the detail would still be filtered
        // by C.ID.
        DefTabela().SQL_Select.replace(S("where C.ID = :ID"), S("where C.FK_NOTA_FISCAL = :FK_NOTA_FISCAL"));
    }
    // Virtual, so a receivable or payable registers its own set here instead of the general one.
    RegistrarLookups();
}

void TMov_Conta::RegistrarLookups()
{
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 50,
              S("CHK_EMPRESA = 'S'"), false, TpLk_Empresa);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 50);
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("LKP_FATURA_PRAZO"), ftString, 30,
              S("STATUS = 0"));
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO"), S("LKP_USUARIO"), ftString, 50);
}

void TMov_Conta::CreateDtSet()
{
    TBaseSistema::CreateDtSet();
    // Adds the fields that come from the select rather than from the CONTA table. CreateAfter
    // later asks for several of them by name, and the Find test avoids defining one twice.
    DtSet()->OnBeforeCreateFields = [](TAbsDtSet *d) {
        const auto lCampo = [d](const char *pNome, TFieldType pTipo, int pTamanho = 0) {
            if (!d->FieldDefs().Find(S(pNome)))
                d->FieldDefs().Add(S(pNome), pTipo, pTamanho, false);
        };
        lCampo("VALOR_TOTAL", ftFloat);
        lCampo("TOTAL_VINCULADO", ftFloat);
        lCampo("LKP_NRO_NOTA", ftInteger);
        lCampo("LKP_USUARIO_LOG", ftString, 50);
        lCampo("LKP_ALTERADO_POR", ftString, 100);
    };
}

void TMov_Conta::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers are attached after the base CreateAfter, when the fields they hang on can be
    // reached by name.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->AfterEdit = [this](TDataSet *d) { DataSetAfterEdit(d); };
    DtSet()->OnAfterSendReg = [this](TAbsDtSet *d, TRegStatus s) { DtSetAfterSendReg(d, int(s)); };
    for (const char *c : kTotais)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : kVinculados)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    for (const char *c : {"TIPO_OPERACAO", "LKP_ALTERADO_POR", "DATA_ALTERACAO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [this](TField *Sender, QString &Text, bool DisplayText) { FieldGetText(Sender, Text, DisplayText); };
    }
    Campo(S("TIPO_OPERACAO"))->OnSetText = [this](TField *Sender, const QString &Text) { FieldSetText(Sender, Text); };
    for (const char *c : {"TOTAL_DESCONTO", "TOTAL_ACRESCIMO", "TOTAL_MULTA", "TOTAL_JUROS", "TOTAL_NOMINAL",
                          "TOTAL_PAGO", "VALOR_TOTAL", "TOTAL_TAXA_FINANCEIRA", "TOTAL_VINCULADO"})
        Campo(S(c))->SetDisplayFormat(S(",0.00"));
    Campo(S("DATA_EMISSAO"))->SetEditMask(S("99/99/9999;1; "));
}

// Fills the defaults of a row the user starts; rows inserted by loading leave at the first test.
// The company and the user are set only when the configuration and the session give a non-zero id,
// otherwise they stay blank for DataSetBeforePost to judge.
void TMov_Conta::DataSetNewRecord(TDataSet *)
{
    if (!Navegando())
        return;
    TSysCfgGeral *lGeral = Geral();
    const qint32 lEmpresa = lGeral && lGeral->CfgDefault() ? lGeral->CfgDefault()->EmpresaId : 0;
    if (lEmpresa != 0)
        Campo(S("FK_EMPRESA"))->SetAsInteger(lEmpresa);
    if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID != 0)
        Campo(S("FK_USUARIO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
    // An empty FK_PEDIDO marks an account without an order, and DtSetAfterSendReg then updates
    // none.
    for (const char *c : {"FK_PEDIDO", "FK_NOTA_FISCAL"})
        Campo(S(c))->Clear();
    // 0 for a receivable and 1 for a payable, from the virtual Origem. The sign of the financial
    // fee depends on it.
    Campo(S("ORIGEM"))->SetAsInteger(Origem());
    Campo(S("TIPO_OPERACAO"))->SetAsInteger(0);
    Campo(S("DATA_EMISSAO"))->SetAsDateTime(Base()->GetDateTime());
    for (const char *c : kTotais)
        Campo(S(c))->SetAsFloat(0);
    for (const char *c : {"SALDO", "VALOR_TOTAL"})
        Campo(S(c))->SetAsFloat(0);
}

// Checks run in order and the first one that fails ends the post. A row being deleted is not
// checked, so an incomplete account can still be removed.
void TMov_Conta::DataSetBeforePost(TDataSet *)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lEmpresa = Campo(S("FK_EMPRESA"));
    if (!lEmpresa->IsNull()) {
        // Only STATUS 2 blocks the company. A lookup that finds nothing gives a null or empty
        // variant and passes.
        const Variant s = Base()->GetLookup(Variant(lEmpresa->AsInteger()), S("ID"), S("CADASTRO"), S("STATUS"));
        if (!s.IsNull() && !s.IsEmpty() && s.AsInteger() == 2)
            throw TExceptionValidacao(S("Empresa Inativa!"));
    }
    const auto lExigir = [this](const char *pCampo, const char *pMensagem) {
        TField *f = Campo(S(pCampo));
        ExigirCampo(!f->IsNull(), f, S(pMensagem));
    };
    lExigir("FK_EMPRESA", "Empresa não pode estar em Branco !");
    lExigir("FK_CADASTRO", "Cliente/Fornecedor não pode estar em Branco !");
    lExigir("FK_FATURA_PRAZO", "O prazo de pagamento não pode estar em Branco !");
    // A renegotiation may bring the nominal total to zero.
    ExigirCampo(!(Campo(S("TOTAL_NOMINAL"))->AsFloat() <= 0 &&
                  ComponentsOf<TMov_ContaParcela_Renegociacao>().isEmpty()),
                Campo(S("TOTAL_NOMINAL")), S("O Valor do titulo não pode ser menor ou igual a Zero"));
    ExigirCampo(!Campo(S("DOCUMENTO"))->AsString().isEmpty(), Campo(S("DOCUMENTO")),
                S("O Documento não pode estar em Branco "));
    // DataSetAfterEdit already stamped the row when the edit began; stamping again here makes
    // DATA_ALTERACAO the time of the post. A row in dsInsert gets no stamp.
    if (DtSet()->State() == dsEdit)
        DataSetAfterEdit(DtSet());
}

// Records who changed the row and when. The user is written only when one with a non-zero id is
// logged in, while the date is written in either case.
void TMov_Conta::DataSetAfterEdit(TDataSet *)
{
    if (!Navegando() || !DtSet()->FindField(S("DATA_ALTERACAO")))
        return;
    if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID != 0)
        Campo(S("FK_USUARIO_LOG"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
    Campo(S("DATA_ALTERACAO"))->SetAsDateTime(Base()->GetDateTime());
}

// Example: nominal 100, interest 2, fine 3, surcharge 5 and discount 10 give 100. A fee of 4 makes
// VALOR_TOTAL 96 on a receivable and 104 on a payable; with 50 paid, SALDO is 46 or 54. Only SALDO
// is rounded. CreateAfter hooks neither result field to FieldOnChange, so writing them does not
// start another round.
void TMov_Conta::RecalcularTotais()
{
    const auto v = [this](const char *c) { return Campo(S(c))->AsFloat(); };
    double lTotal = v("TOTAL_NOMINAL") + v("TOTAL_JUROS") + v("TOTAL_MULTA") + v("TOTAL_ACRESCIMO") - v("TOTAL_DESCONTO");
    lTotal += Campo(S("ORIGEM"))->AsInteger() != 0 ? v("TOTAL_TAXA_FINANCEIRA") : -v("TOTAL_TAXA_FINANCEIRA");
    Campo(S("VALOR_TOTAL"))->SetAsFloat(lTotal);
    Campo(S("SALDO"))->SetAsFloat(TPZ_Numeric::ArredondarValor(lTotal - v("TOTAL_PAGO")));
}

// Runs the dataset's default handling first, for every field and status, and only then the
// account's own rules. Loading and deletion skip those rules, since the stored totals are already
// right or about to go.
void TMov_Conta::FieldOnChange(TField *Sender)
{
    DtSet()->FieldOnChangeDefault(Sender);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    for (const char *c : kTotais)
        if (EhCampo(Sender, c)) {
            RecalcularTotais();
            return;
        }
    for (const char *c : kVinculados)
        if (EhCampo(Sender, c)) {
            const auto v = [this](const char *n) { return Campo(S(n))->AsFloat(); };
            Campo(S("TOTAL_VINCULADO"))
                ->SetAsFloat(v("TOTAL_PAGO_VINCULADO") + v("TOTAL_ACRESCIMO_VINCULADO") + v("TOTAL_DESCONTO_VINCULADO"));
            return;
        }
}

// Runs after a row has been sent and acts only on an inserted account that has an order. The "is
// distinct from" test also compares nulls, so an order already holding the same term is not
// written again. The term is passed twice because the statement names it as two parameters.
void TMov_Conta::DtSetAfterSendReg(TAbsDtSet *, int pRegStatus)
{
    if (pRegStatus != RegSt_Inserting || Campo(S("FK_PEDIDO"))->IsNull())
        return;
    // A new account hands its payment term to its order.
    Base()->ExecuteSQL(Transaction(),
                       S("update Pedido SET FK_FATURA_PRAZO = :FK_FATURA_PRAZO where  ((ID = :FK_PEDIDO) and "
                         "(FK_FATURA_PRAZO is distinct from :FK_FATURA_PRAZO2))"),
                       {Campo(S("FK_FATURA_PRAZO"))->AsVariant(), Campo(S("FK_PEDIDO"))->AsVariant(),
                        Campo(S("FK_FATURA_PRAZO"))->AsVariant()});
}

void TMov_Conta::FieldGetText(TField *Sender, QString &Text, bool)
{
    if (EhCampo(Sender, "TIPO_OPERACAO")) {
        Text = FinanceiroTextos::TextoDoCodigo(FinanceiroTextos::TipoOperacao(), Sender);
        return;
    }
    // The field's own value is always the empty text from the select, so the name of the last user
    // to change the row is shown in its place.
    if (EhCampo(Sender, "LKP_ALTERADO_POR")) {
        Text = Campo(S("LKP_USUARIO_LOG"))->AsString();
        return;
    }
    // What remains is DATA_ALTERACAO: a null or zero date shows as blank instead of the date that
    // zero stands for.
    Text = Sender->IsNull() ? QString() : Sender->AsDateTime() == 0 ? QString() : Sender->AsString();
}

void TMov_Conta::FieldSetText(TField *Sender, const QString &Text)
{
    FinanceiroTextos::CodigoDoTexto(FinanceiroTextos::TipoOperacao(), Sender, Text);
}

// Three cases: no instalment value left removes every row, a single row takes the whole total, and
// several rows are scaled by P / C. Several rows that sum to 0 have no proportion to scale by and
// stay as they are, as do rows that already match.
void TMov_Conta::AjustarCentroCusto()
{
    TMov_ContaParcela *p = Parcelas();
    TMov_ContaCentroCusto *c = CentroCusto();
    if (!p || !c || c->DtSet()->IsEmpty())
        return;
    // Both sums are rounded to cents first, so the comparison of C and P is not decided by
    // floating-point residue.
    const double P = TPZ_Numeric::Arredondar(p->SomaParcelas(), 2, true);
    const double C = TPZ_Numeric::Arredondar(c->SomaParcelas(), 2, true);
    TAbsDtSet *d = c->DtSet();
    d->DisableControls();
    try {
        if (P <= 0) {
            while (!d->IsEmpty()) {
                // Deleting shortens the set, so the loop returns to the first row each time
                // instead of stepping forward.
                d->First();
                c->Excluir();
            }
        } else if (d->RecordCount() == 1) {
            d->First();
            c->Editar();
            c->Campo(S("VALOR"))->SetAsFloat(P);
            c->Gravar();
        } else if (C != 0 && C != P) {
            double lSoma = 0, lMaior = 0;
            int lLinhaMaior = 0;
            d->First();
            while (!d->Eof()) {
                c->Editar();
                // Example: P = 100 and three rows of 30, so C = 90. Each row becomes 30 / 90 * 100
                // = 33.33 and lSoma ends at 99.99.
                const double v = TPZ_Numeric::Arredondar(c->Campo(S("VALOR"))->AsFloat() / C * P, 2, true);
                c->Campo(S("VALOR"))->SetAsFloat(v);
                c->Gravar();
                lSoma += v;
                // A later row of equal value takes the remainder.
                if (v >= lMaior) {
                    lMaior = v;
                    lLinhaMaior = d->RecNo();
                }
                d->Next();
            }
            // The cents lost or gained by rounding go to the largest row, so the split adds up to
            // P exactly. In the example D is 0.01 and the third row becomes 33.34.
            const double D = TPZ_Numeric::Arredondar(P - lSoma, 2, true);
            if (D != 0 && lLinhaMaior > 0) {
                d->SetRecNo(lLinhaMaior);
                c->Editar();
                c->Campo(S("VALOR"))->SetAsFloat(TPZ_Numeric::Arredondar(c->Campo(S("VALOR"))->AsFloat() + D, 2, true));
                c->Gravar();
            }
        }
        d->EnableControls();
    } catch (...) {
        // Controls are enabled again on the failure path too; otherwise the bound grids would stay
        // frozen after an exception.
        d->EnableControls();
        throw;
    }
    // Reached even when no row changed, and it also sends edits that were already pending in the
    // split.
    c->SendToDB();
}

void TMov_ContaReceber::RegistrarLookups()
{
    // The base version is not called, and clearing first keeps a lookup registered earlier from
    // remaining beside these. Receivables take terms with TIPO_CONTA 2 or 0, and parties flagged
    // as client or supplier.
    ClearLookups();
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 50,
              S("CHK_EMPRESA = 'S' and STATUS = 1"), false, TpLk_Empresa);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 50,
              S("(CHK_CLIENTE = 'S' or CHK_FORNECEDOR = 'S') and STATUS = 1"), false, TpLk_Cliente);
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("LKP_FATURA_PRAZO"), ftString, 30,
              S("STATUS = 0 and TIPO_CONTA in (2, 0)"));
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO"), S("LKP_USUARIO"), ftString, 50);
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO_LOG"), S("LKP_USUARIO_LOG"), ftString, 50);
}

void TMov_ContaPagar::RegistrarLookups()
{
    // Same pattern as the receivable, with terms of TIPO_CONTA 1 or 0 and parties flagged as
    // supplier or employee.
    ClearLookups();
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 50,
              S("CHK_EMPRESA = 'S' and STATUS = 1"), false, TpLk_Empresa);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 50,
              S("(CHK_FORNECEDOR = 'S' or CHK_FUNCIONARIO = 'S') and STATUS = 1"), false, TpLk_Colaborador);
    AddLookup(S("FATURA_PRAZO"), S("ID"), S("DESCRICAO"), S("FK_FATURA_PRAZO"), S("LKP_FATURA_PRAZO"), ftString, 30,
              S("STATUS = 0 and TIPO_CONTA in (1, 0)"));
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO"), S("LKP_USUARIO"), ftString, 50);
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO_LOG"), S("LKP_USUARIO_LOG"), ftString, 50);
}

namespace {

// Throws when a split owned by the account has no rows. An account that owns no split entity
// passes, because the loop has nothing to test.
void ExigirCentroCusto(TMov_Conta *pConta, bool pObrigatorio)
{
    if (!pObrigatorio)
        return;
    for (TMov_ContaCentroCusto *c : pConta->ComponentsOf<TMov_ContaCentroCusto>())
        if (c->DtSet()->IsEmpty())
            throw TExceptionValidacao(S("É obrigatório cadastrar o centro de custo!"));
}

}  // namespace

// DataSetBeforePost does not run this check, so it has to be called explicitly. Without a
// configuration the cost centre counts as optional.
void TMov_ContaReceber::ValidaCentroCustoObrigatoriedade()
{
    TSysCfgGeral *g = Geral();
    ExigirCentroCusto(this, g && g->Financeiro()->CtaReceber()->CtaReceberCentroCustoObrig == CtReceberCCOb_Sim);
}

void TMov_ContaPagar::ValidaCentroCustoObrigatoriedade()
{
    TSysCfgGeral *g = Geral();
    ExigirCentroCusto(this, g && g->Financeiro()->CtaPagar()->CentroCustoObrigatoriedade == CtPagarCCOb_Sim);
}
