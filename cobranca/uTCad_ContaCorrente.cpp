/*
 * Keeps CONTA_CORRENTE rows and builds the search over them. CreateBefore describes the table and
 * its lookups, then CreateAfter hooks the data set's events, so the rules run from those events
 * and not from direct calls. A new record gets its defaults in DataSetNewRecord, a save passes
 * through Verificar, and a deletion is refused while a table listed in kUsos still counts rows for
 * the account. The search class is independent of the record: its two public filters feed
 * RetornaFiltro, whose condition RetornaSQL places in the select.
 */
#include "cobranca/uTCad_ContaCorrente.h"

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TPZ_DataBase.h"
#include "cobranca/uT_CobrancaCampos.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "uT_TipoComumException.h"

namespace {

using CobrancaCampos::TCampoTexto;

const TCampoTexto kCamposTexto[] = {
    {"TIPO_CONTA", CobrancaCampos::TipoConta, "Tipo da conta"},
    {"STATUS", CobrancaCampos::Status, "Status"},
};

// The records that name an account, as a refused deletion tells them.
const struct {
    // Tabela and Coluna form the count query in DataSetBeforeDelete, and Texto ends its message.
    // PARAMETROS appears twice because two of its columns can name an account. Another table that
    // refers to accounts is checked there only once it has a row here.
    const char *Tabela, *Coluna, *Texto;
} kUsos[] = {
    {"CONTA_PARCELA", "FK_CONTA_CORRENTE", "parcelas de contas"},
    {"CONTA_PARCELA_CANCELADA", "FK_CONTA_CORRENTE", "parcelas canceladas"},
    {"FINANCEIRO", "FK_CONTA_CORRENTE", "movimentos financeiros"},
    {"CONTA_CORRENTE_BOLETO", "FK_CONTA_CORRENTE", "configurações de boleto"},
    {"CNAB_LOTE", "FK_CONTA_CORRENTE", "lotes de remessa"},
    {"SYS_CONFIG_PIX", "FK_CONTA_CORRENTE", "configurações PIX"},
    {"TALAO", "FK_CONTA_CORRENTE", "talões de cheque"},
    {"PARAMETROS", "FK_CONTA_CORRENTE_BONIFICACAO", "parâmetros do sistema"},
    {"PARAMETROS", "SITE_FK_CONTA_CORRENTE", "parâmetros do sistema"},
};

// Digits only, at least one.
bool SoDigitos(const QString &s)
{
    // The loop alone would accept an empty string, so emptiness is refused first.
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!c.isDigit())
            return false;
    return true;
}

// A check digit: one or two digits, or the "X" some banks use for ten.
bool DigitoValido(const QString &s)
{
    // "7", "12" and "X" pass; "123" fails on length and "A" on its character. A lower-case "x"
    // fails too, which is why Verificar upper-cases the value before calling.
    if (s.isEmpty() || s.size() > 2)
        return false;
    for (QChar c : s)
        if (!c.isDigit() && c != QLatin1Char('X'))
            return false;
    return true;
}

}  // namespace

void TCad_ContaCorrente::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("CONTA_CORRENTE");
    DefTabela().Generator = S("GEN_CONTA_CORRENTE");
    DefTabela().GeneratorField = S("ID");
    // The aliases LKP_BANCO and LKP_EMPRESA must match the names given to AddLookup below. The
    // left joins keep an account without a bank, such as a cash account, in the result.
    DefTabela().SQL_Select = S("select CC.*, BAN.DESCRICAO LKP_BANCO, EMP.RAZAO_SOCIAL LKP_EMPRESA\r"
                               "  from CONTA_CORRENTE CC\r"
                               "  left join BANCO BAN on BAN.ID = CC.FK_BANCO\r"
                               "  left join CADASTRO EMP on EMP.ID = CC.FK_EMPRESA\r"
                               " where CC.ID = :ID");
    AddLookup(S("BANCO"), S("ID"), S("DESCRICAO"), S("FK_BANCO"), S("LKP_BANCO"), ftString, 100);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_EMPRESA"), S("LKP_EMPRESA"), ftString, 100,
              S("CHK_EMPRESA = 'S'"));
}

void TCad_ContaCorrente::CreateAfter()
{
    TBaseSistema::CreateAfter();
    // The handlers capture this, so they work on this object's data set and fields.
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    DtSet()->BeforeDelete = [this](TDataSet *d) { DataSetBeforeDelete(d); };
    for (const TCampoTexto &c : kCamposTexto) {
        TField *f = Campo(QLatin1String(c.Campo));
        // The lambda captures nothing: it finds its entry again from Sender, so no reference to
        // the loop variable outlives the loop. A field without an entry shows empty text.
        f->OnGetText = [](TField *Sender, QString &Text, bool) {
            Text.clear();
            if (const TCampoTexto *l = CobrancaCampos::Achar(kCamposTexto, Sender))
                CobrancaCampos::Texto(*l, Sender, Text);
        };
        f->OnSetText = [](TField *Sender, const QString &Text) {
            if (const TCampoTexto *l = CobrancaCampos::Achar(kCamposTexto, Sender))
                CobrancaCampos::DefinirTexto(*l, Sender, Text);
        };
    }
}

void TCad_ContaCorrente::DataSetNewRecord(TDataSet *)
{
    // Defaults are set only in the browsing status; in any other status the new record is left as
    // it comes.
    if (DtSet()->Status() != DtSetSt_Browsing)
        return;
    Campo(S("TIPO_CONTA"))->SetAsInteger(CCTp_Banco);
    Campo(S("STATUS"))->SetAsInteger(0);
    for (const char *c : {"JUROS_PERCENTUAL", "MULTA_PERCENTUAL"})
        Campo(S(c))->SetAsFloat(0);
    Campo(S("ULTIMO_NOSSO_NUMERO"))->SetAsInteger(0);
    Campo(S("ULTIMA_SEQUENCIA_REMESSA"))->SetAsInteger(0);
    // The company the operator works in; a new database's own company otherwise.
    Variant lEmpresa = DadosGerais && DadosGerais->EmpresaID() > 0 ? Variant(DadosGerais->EmpresaID()) : Variant();
    // With no current company, the lowest ID among the CADASTRO rows marked CHK_EMPRESA = 'S' is
    // taken. If there is none, FK_EMPRESA stays null and Verificar refuses the save until a
    // company is chosen.
    if (Vazio(lEmpresa))
        lEmpresa = Transaction()->AbsDataBase()->GetLookup(Variant(S("S")), S("CHK_EMPRESA"), S("CADASTRO"),
                                                           S("MIN(ID)"), {}, Transaction(), false);
    if (!Vazio(lEmpresa))
        Campo(S("FK_EMPRESA"))->SetAsInteger(lEmpresa.AsInteger());
}

void TCad_ContaCorrente::DataSetBeforePost(TDataSet *)
{
    // A record being deleted skips the checks, so an account with incomplete data can still be
    // removed.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    Verificar();
}

// Checks run from the general fields to the bank fields and then the percentages, and a refusal
// names the field at fault. Besides checking, the method normalises values in the record, so it
// has to run before the row is written.
void TCad_ContaCorrente::Verificar()
{
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    TField *lDescricao = Campo(S("DESCRICAO"));
    ExigirCampo(!lDescricao->AsString().trimmed().isEmpty(), lDescricao, S("Preencha a descrição!"));
    TField *lEmpresa = Campo(S("FK_EMPRESA"));
    ExigirCampo(!lEmpresa->IsNull(), lEmpresa, S("Selecione a empresa da conta corrente!"));
    // The ID is looked up again with the same CHK_EMPRESA condition as the lookup list, so an ID
    // that exists in CADASTRO but is not marked as a company is refused.
    ExigirCampo(!Vazio(lBase->GetLookup(lEmpresa->AsVariant(), S("ID"), S("CADASTRO"), S("ID"), S("CHK_EMPRESA = 'S'"),
                                        Transaction(), false)),
                lEmpresa, S("Empresa %1 não cadastrada!").arg(lEmpresa->AsInteger()));
    // Cash and cheque accounts skip this whole block: their bank, agency and number may stay empty
    // and are not normalised.
    if (Campo(S("TIPO_CONTA"))->AsInteger() == CCTp_Banco) {
        // What the bank layer reads to write the assignor's account into files and boletos.
        TField *lBanco = Campo(S("FK_BANCO"));
        ExigirCampo(!lBanco->IsNull(), lBanco, S("Selecione o banco da conta corrente!"));
        ExigirCampo(!Vazio(lBase->GetLookup(lBanco->AsVariant(), S("ID"), S("BANCO"), S("ID"), {}, Transaction(), false)),
                    lBanco, S("Banco %1 não cadastrado!").arg(lBanco->AsInteger()));
        // A null Vazio marks an optional field; Digito chooses between DigitoValido and SoDigitos.
        const struct {
            const char *Campo, *Vazio, *Invalido;
            bool Digito;
        } kNumeros[] = {
            {"AGENCIA", "Preencha a agência!", "A agência deve ter somente números!", false},
            {"DIGITO_AGENCIA", nullptr, "O dígito da agência deve ser um ou dois números, ou X!", true},
            {"NUMERO", "Preencha o número da conta!", "O número da conta deve ter somente números!", false},
            {"DIGITO_NUMERO", nullptr, "O dígito da conta deve ser um ou dois números, ou X!", true},
        };
        for (const auto &n : kNumeros) {
            TField *f = Campo(S(n.Campo));
            // Validation uses the trimmed, upper-case text, so " x " typed as a check digit is
            // accepted and stored as "X".
            const QString v = f->AsString().trimmed().toUpper();
            if (v.isEmpty()) {
                if (n.Vazio)
                    ExigirCampo(false, f, S(n.Vazio));
                // An empty check digit is stored as null, not as an empty string: the search
                // select relies on null to leave out the dash.
                f->Clear();
                continue;
            }
            ExigirCampo(n.Digito ? DigitoValido(v) : SoDigitos(v), f, S(n.Invalido));
            if (v != f->AsString())
                f->SetAsString(v);
        }
    }
    const struct {
        const char *Campo, *Mensagem;
    } kPercentuais[] = {{"JUROS_PERCENTUAL", "O percentual de juros deve estar entre 0 e 100!"},
                        {"MULTA_PERCENTUAL", "O percentual de multa deve estar entre 0 e 100!"}};
    for (const auto &p : kPercentuais) {
        TField *f = Campo(S(p.Campo));
        // Null becomes 0 before the range test, so a saved account has a number in both
        // percentages. The limits are inclusive: 0 and 100 pass, 100.5 does not.
        if (f->IsNull())
            f->SetAsFloat(0);
        ExigirCampo(f->AsFloat() >= 0 && f->AsFloat() <= 100, f, S(p.Mensagem));
    }
}

void TCad_ContaCorrente::DataSetBeforeDelete(TDataSet *)
{
    // Without an ID there is no key that other records could hold, so there is nothing to count.
    if (DtSet()->Status() != DtSetSt_Browsing || Campo(S("ID"))->IsNull())
        return;
    TAbsDataBase *lBase = Transaction()->AbsDataBase();
    // The first table with a match stops the deletion, so the message names one use even when
    // there are several. The order of kUsos decides which.
    for (const auto &u : kUsos) {
        const Variant n = lBase->GetLookup(Campo(S("ID"))->AsVariant(), S(u.Coluna), S(u.Tabela),
                                           S("COUNT(*)"), {}, Transaction(), false);
        if (!Vazio(n) && n.AsInteger() > 0)
            throw TExceptionValidacao(S("Não é possível excluir a conta corrente: ela está em uso em ") + S(u.Texto) +
                                      S("!"));
    }
}

QString TCns_ContaCorrente::RetornaSQL()
{
    const QString f = RetornaFiltro();
    // Joining text to null gives null, and coalesce turns that into nothing: agency 1234 with
    // digit 5 shows "1234-5", with a null digit "1234". RetornaFiltro must return a bare
    // condition, since the word "where" is added here only when the condition is not empty.
    return S("select CC.ID, CC.DESCRICAO, CC.TIPO_CONTA, CC.STATUS, BAN.DESCRICAO LKP_BANCO,\r"
             "       (CC.AGENCIA||coalesce('-'||CC.DIGITO_AGENCIA, '')) LKP_AGENCIA,\r"
             "       (CC.NUMERO||coalesce('-'||CC.DIGITO_NUMERO, '')) NUMERO_CONTA\r"
             "  from CONTA_CORRENTE CC\r"
             "  left join BANCO BAN on BAN.ID = CC.FK_BANCO") +
           (f.isEmpty() ? QString() : S("\rwhere ") + f) + S("\rorder by CC.ID");
}

QString TCns_ContaCorrente::RetornaFiltro()
{
    QString f;
    // Zero means no ID filter. Both filters add to the same text f, so they can be used together.
    if (ID != 0)
        TPZ_DataBase::FiltraNro(f, S("CC.ID"), double(ID), Igual);
    if (!FiltroPadrao.isEmpty())
        TPZ_DataBase::FiltroGenerico(f, FiltroPadrao, {S("CC.ID"), S("CC.DESCRICAO")}, {IgualA, Contem});
    return f;
}

void TCns_ContaCorrente::LimpaFiltro()
{
    // These are the values RetornaFiltro reads as no filter, so the next search lists all
    // accounts.
    ID = 0;
    FiltroPadrao.clear();
}
