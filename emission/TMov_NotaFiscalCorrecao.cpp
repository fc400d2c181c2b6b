/*
 * Creates, checks and lists the correction letters of issued invoices. In the entity, CreateBefore
 * describes the table and its lookups, and CreateAfter hooks up the events that do the rest: a new
 * record gets its defaults, choosing the invoice fills the fields that depend on it, and posting
 * checks the text and builds LOTE_ID. Posting relies on the model that the choice of invoice
 * stored. The search class builds its own select from the filter fields, but shares the joins and
 * the status texts with the entity, so an alias renamed in kJuncoes must change in both selects.
 */
#include "emission/TMov_NotaFiscalCorrecao.h"

#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsMemDataSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TField.h"
#include "TPZ_DataBase.h"
#include "enums/TNumericoFiltro.h"
#include "enums/TStringFiltro.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "uT_TipoComumException.h"

namespace {

// The position in the list is the stored code, 0 for Aguardando and 1 for Enviada, so new texts
// belong at the end.
const QStringList &Status()
{
    static const QStringList l{S("Aguardando"), S("Enviada")};
    return l;
}

// Stored as a single letter, S or E, and found again by it, so the first letters must stay
// different.
const QStringList &EntradaSaida()
{
    static const QStringList l{S("Saída"), S("Entrada")};
    return l;
}

// The letter with its invoice, company and customer; the entity's and the list's joins.
const char *const kJuncoes = "from NOTA_FISCAL_CORRECAO NtC\r"
                             "left join NOTA_FISCAL Nt on (Nt.ID = NtC.FK_NOTA_FISCAL)\r"
                             "left join CADASTRO Emp on (Emp.ID = Nt.FK_EMPRESA)\r"
                             "left join CADASTRO Cad on (Cad.ID = Nt.FK_CADASTRO)\r";

// The first value of a read in the entity's transaction (a running one is used as it is).
Variant Ler(TAbsTransaction *t, const QString &pSQL, qint32 pNota, qint32 pCorrecao = 0)
{
    // A transaction already running belongs to the caller and is neither committed nor rolled back
    // here. One started here is ended here, on success and on failure.
    const bool lMinha = !t->InTransaction();
    if (lMinha)
        t->StartTransaction();
    Variant r = Variant::Null();
    try {
        TAbsQuery q(t);
        q.SQL().SetText(pSQL);
        q.ParamByName(S("NOTA")).SetAsInteger(pNota);
        // Just the two reads that leave out the letter's own row name this parameter, so it is
        // bound only when the SQL contains it.
        if (pSQL.contains(S(":CORRECAO")))
            q.ParamByName(S("CORRECAO")).SetAsInteger(pCorrecao);
        q.Open();
        // No row and a null value both come back as Null, so callers can't tell them apart. The
        // Max reads need the second test: without matching rows they still return one row, holding
        // null.
        if (!q.Eof() && !q.Field(0).IsNull())
            r = q.Field(0).AsVariant();
        q.Close();
        if (lMinha)
            t->Commit();
    } catch (...) {
        if (lMinha && t->InTransaction())
            t->Rollback();
        throw;
    }
    return r;
}

}  // namespace

QString TMov_NotaFiscalCorrecao::TextoStatus(int pStatus)
{
    return NotaFiscalTextos::Texto(Status(), pStatus);
}

QString TMov_NotaFiscalCorrecao::TextoEntradaSaida(const QString &pValor)
{
    // Compares the first letter without regard to case: "s" gives "Saída" and "E" gives "Entrada".
    // An empty value or another letter gives an empty text.
    for (const QString &t : EntradaSaida())
        if (!pValor.isEmpty() && t.startsWith(pValor.left(1), Qt::CaseInsensitive))
            return t;
    return QString();
}

QString TMov_NotaFiscalCorrecao::MensagemModeloInvalido()
{
    return S("Somente Nota Fiscal Eletronica, modelo 55, pode usar CC-e!");
}

QString TMov_NotaFiscalCorrecao::MensagemNotaInvalida()
{
    return S("A Nota Fiscal Selecionada não é valida para geração da carta de correção on-line!");
}

QString TMov_NotaFiscalCorrecao::CondicaoNotas(bool pSomenteNFe)
{
    // The first part leaves the bracket of Exists open, and each of the two endings closes it. The
    // number 24 must stay equal to kModeloNFe.
    return S("Exists(Select NFE.ID from nota_fiscal_nfe NFE where (NFE.FK_NOTA_FISCAL = NT.ID) and (NT.STATUS = 1)"
             " and (NFE.XML_TIPO = 0)")
           + (pSomenteNFe ? S(" and (NT.MODELO_DOC_FISCAL = 24)  )") : S(")"));
}

void TMov_NotaFiscalCorrecao::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("NOTA_FISCAL_CORRECAO");
    DefTabela().Generator = S("GEN_NOTA_FISCAL_CORRECAO");
    DefTabela().GeneratorField = S("ID");
    // The column aliases here must match the target names in the lookups below, because the same
    // fields are filled by this select on reading and by the lookups on editing.
    DefTabela().SQL_Select = S("select NtC.*, (Emp.ID)LKP_EMP_ID, (Emp.FANTASIA)LKP_EMP_NOME, (Cad.ID)LKP_CAD_ID, "
                               "(Cad.RAZAO_SOCIAL)LKP_CAD_NOME, (NT.NRO_NOTA)LKP_NRO_NOTA , "
                               "(NT.MODELO_DOC_FISCAL)LKP_MODELO_DOC_FISCAL, (nt.ENTRADA_SAIDA)\r")
                             + S(kJuncoes) + S("where NtC.ID = :ID");
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("NRO_NOTA"), S("FK_NOTA_FISCAL"), S("LKP_NRO_NOTA"), ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("MODELO_DOC_FISCAL"), S("FK_NOTA_FISCAL"), S("LKP_MODELO_DOC_FISCAL"),
              ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("FK_EMPRESA"), S("FK_NOTA_FISCAL"), S("LKP_EMP_ID"), ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("FK_CADASTRO"), S("FK_NOTA_FISCAL"), S("LKP_CAD_ID"), ftInteger, 0);
    AddLookup(S("NOTA_FISCAL"), S("ID"), S("ENTRADA_SAIDA"), S("FK_NOTA_FISCAL"), S("ENTRADA_SAIDA"), ftString, 10);
    // The second step of a chain: the chosen invoice supplies LKP_EMP_ID and LKP_CAD_ID, and these
    // in turn are the keys for the two names.
    AddLookup(S("CADASTRO"), S("ID"), S("FANTASIA"), S("LKP_EMP_ID"), S("LKP_EMP_NOME"), ftString, 100);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("LKP_CAD_ID"), S("LKP_CAD_NOME"), ftString, 100);
}

void TMov_NotaFiscalCorrecao::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    Campo(S("FK_NOTA_FISCAL"))->OnChange = [this](TField *f) { NotaFiscalChange(f); };
    // The STATUS pair shows a text while the field keeps the code: 1 is displayed as "Enviada",
    // and entering "Enviada" stores 1. A text outside the list clears the field. The model field
    // below works the same way with its own list.
    Campo(S("STATUS"))->OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TextoStatus(Sender->AsInteger());
    };
    Campo(S("STATUS"))->OnSetText = [](TField *Sender, const QString &Text) {
        const int i = NotaFiscalTextos::Codigo(Status(), Text);
        if (Text.isEmpty() || i < 0)
            Sender->Clear();
        else
            Sender->SetAsInteger(i);
    };
    Campo(S("LKP_MODELO_DOC_FISCAL"))->OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : NotaFiscalTextos::Texto(NotaFiscalTextos::Modelo(), Sender->AsInteger());
    };
    Campo(S("LKP_MODELO_DOC_FISCAL"))->OnSetText = [](TField *Sender, const QString &Text) {
        const int i = NotaFiscalTextos::Codigo(NotaFiscalTextos::Modelo(), Text);
        if (Text.isEmpty() || i < 0)
            Sender->Clear();
        else
            Sender->SetAsInteger(i);
    };
    Campo(S("ENTRADA_SAIDA"))->OnGetText = [](TField *Sender, QString &Text, bool) {
        Text = Sender->IsNull() ? QString() : TextoEntradaSaida(Sender->AsString());
    };
    // Keeps just the first letter, so "Entrada" is stored as "E". The text isn't compared with the
    // list here.
    Campo(S("ENTRADA_SAIDA"))->OnSetText = [](TField *Sender, const QString &Text) {
        if (Text.isEmpty())
            Sender->Clear();
        else
            Sender->SetAsString(Text.left(1));
    };
}

void TMov_NotaFiscalCorrecao::DataSetNewRecord(TDataSet *)
{
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // The ID is drawn now rather than at posting, because NotaFiscalChange needs it to leave this
    // letter out of its reads.
    Campo(S("ID"))->SetAsInteger(b->GetAutoIncrementNbr(S("GEN_NOTA_FISCAL_CORRECAO")));
    // Fiscal times come from the server's clock, not the workstation's.
    Campo(S("DATA_HORA"))->SetAsDateTime(b->GetDateTime());
    // A starting value, replaced by the next free number once the invoice is chosen.
    Campo(S("NUMERO_SEQUENCIAL"))->SetAsInteger(1);
    Campo(S("STATUS"))->SetAsInteger(0);
    // Also the first six characters of LOTE_ID, so it must be set before the record is posted.
    Campo(S("EVENTO_COD"))->SetAsString(S("110110"));
}

void TMov_NotaFiscalCorrecao::NotaFiscalChange(TField *Sender)
{
    // In another dataset status, or when the invoice is emptied, just the default handling runs,
    // without checks or reads.
    if (DtSet()->Status() != DtSetSt_Browsing || Sender->IsNull()) {
        DtSet()->FieldOnChangeDefault(Sender);
        return;
    }
    TAbsTransaction *t = Transaction();
    const qint32 lNota = Sender->AsInteger();
    const qint32 lId = Campo(S("ID"))->AsInteger();
    const Variant lModelo = Ler(t, S("select MODELO_DOC_FISCAL from NOTA_FISCAL where ID = :NOTA"), lNota);
    // The model is tested first so that a wrong one gets its own message. A null model passes
    // here, and an invoice that doesn't exist is caught by the next read, which finds no row.
    if (!lModelo.IsNull() && lModelo.AsInteger() != kModeloNFe) {
        // Cleared before the throw, so the refused invoice doesn't stay in the record.
        Sender->Clear();
        throw TExceptionValidacao(MensagemModeloInvalido());
    }
    const Variant lValida = Ler(t,
                                S("select NT.ID from NOTA_FISCAL NT inner join NOTA_FISCAL_NFE Nfe on "
                                  "(nfe.FK_NOTA_FISCAL = Nt.ID) where NT.ID = :NOTA and (NT.STATUS = 1) and "
                                  "(nfe.XML_TIPO = 0)"),
                                lNota);
    if (lValida.IsNull()) {
        Sender->Clear();
        throw TExceptionValidacao(MensagemNotaInvalida());
    }
    // The default handling waits until both checks have passed. The model is then set explicitly,
    // since DataSetBeforePost tests that field.
    DtSet()->FieldOnChangeDefault(Sender);
    Campo(S("LKP_MODELO_DOC_FISCAL"))->SetAsInteger(lModelo.AsInteger());
    // The event never predates the invoice's last authorisation.
    const Variant lRecebido =
        Ler(t, S("select Max(DATA_RECEBIMENTO) from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NOTA"), lNota);
    // With the invoice received at 10:00:00, a letter dated 09:59:50 or exactly 10:00:00 moves to
    // 10:00:30, while one dated 10:00:01 keeps its time.
    if (!lRecebido.IsNull() && lRecebido.AsDateTime() >= Campo(S("DATA_HORA"))->AsDateTime())
        Campo(S("DATA_HORA"))->SetAsDateTime(IncSecond(lRecebido.AsDateTime(), 30));
    // A later letter replaces the earlier ones whole: it starts from their text.
    const Variant lTexto = Ler(t,
                               S("select Max(CORRECAO) from NOTA_FISCAL_CORRECAO where FK_NOTA_FISCAL = :NOTA "
                                 "and ID <> :CORRECAO"),
                               lNota, lId);
    // The earlier text replaces what is already in the field. For an invoice's first letter the
    // field is left alone.
    if (!lTexto.IsNull())
        Campo(S("CORRECAO"))->SetAsString(lTexto.AsString());
    const Variant lSequencia = Ler(t,
                                   S("select Max(NUMERO_SEQUENCIAL) from NOTA_FISCAL_CORRECAO where "
                                     "FK_NOTA_FISCAL = :NOTA and ID <> :CORRECAO"),
                                   lNota, lId);
    // Numbers run within the invoice: with letters 1 and 2 stored, this one gets 3. Its own row is
    // left out, so choosing the same invoice again doesn't raise the number.
    Campo(S("NUMERO_SEQUENCIAL"))->SetAsInteger(lSequencia.IsNull() ? 1 : lSequencia.AsInteger() + 1);
    // The state code is the start of the seven-digit municipality code: 3550308 divided by 100000
    // gives 35. It comes from the issuing company's type 0 address, and without one ORGAO stays as
    // it was.
    const Variant lOrgao = Ler(t,
                               S("select first 1 cast(M.CODIGO_MUNICIPIO / 100000 as integer) from NOTA_FISCAL NT "
                                 "inner join CADASTRO_ENDERECO E on (E.FK_CADASTRO = NT.FK_EMPRESA and "
                                 "E.TIPO_ENDERECO = 0) inner join UF_MUNICIPIO_IBGE M on "
                                 "(M.ID = E.FK_UF_MUNICIPIO_IBGE) where NT.ID = :NOTA"),
                               lNota);
    if (!lOrgao.IsNull())
        Campo(S("ORGAO"))->SetAsInteger(lOrgao.AsInteger());
}

void TMov_NotaFiscalCorrecao::DataSetBeforePost(TDataSet *)
{
    // A letter being deleted need not be valid. Past this point each failed check throws and so
    // stops the post.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    if (Campo(S("FK_NOTA_FISCAL"))->IsNull())
        throw TExceptionValidacao(S("Nota Fiscal não pode estar em Branco!"));
    TField *lCorrecao = Campo(S("CORRECAO"));
    // Catches a text made of spaces, which could otherwise be long enough to pass the length
    // checks below.
    if (lCorrecao->IsNull() || lCorrecao->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Campo Correção não pode estar em Branco!"));
    const QString lTexto = lCorrecao->AsString();
    // The limits count the text as entered, spaces at its ends included. Exactly 15 and exactly
    // 1000 characters are both accepted.
    if (lTexto.length() < 15)
        throw TExceptionValidacao(S("Campo Correção deve ter no mínimo 15 caracteres!"));
    if (lTexto.length() > 1000)
        throw TExceptionValidacao(
            S("Quantidade de caracteres inválida. O campo \"Correção\" não pode ultrapassar 1000 caracteres"));
    if (Campo(S("LKP_MODELO_DOC_FISCAL"))->AsInteger() != kModeloNFe)
        throw Exception(S("Somente Notas Fiscais Eletronicas, modelo 55, podem usar Carta de Correção Eletronica!"));
    // The access key is read again at posting rather than kept from the choice of invoice. Without
    // a key there is nothing to build LOTE_ID from, so a blank one is refused.
    const Variant lChave = Ler(Transaction(),
                               S("select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :NOTA "
                                 "and XML_TIPO = 0"),
                               Campo(S("FK_NOTA_FISCAL"))->AsInteger());
    if (lChave.IsNull() || lChave.AsString().trimmed().isEmpty())
        throw TExceptionValidacao(S("Essa nota fiscal não pode gerar carta de correção"));
    // Pads the number to two digits, so 3 becomes 03. With the six-digit event code and a 44-digit
    // access key, LOTE_ID comes to 52 characters.
    const QString lSequencia = Campo(S("NUMERO_SEQUENCIAL"))->AsString().left(2).rightJustified(2, u'0');
    Campo(S("LOTE_ID"))->SetAsString(Campo(S("EVENTO_COD"))->AsString() + lChave.AsString().trimmed() + lSequencia);
}

QString TCns_NotaFiscalCorrecao::RetornaSQL()
{
    QString lSQL = S("select NtC.*, cast(substring(NtC.CORRECAO from 1 for 300)as varchar(300))LKP_CORRECAO, "
                     "(Emp.ID)EMP_ID, (Emp.FANTASIA)EMP_NOME, (Cad.ID)CLI_ID, (Cad.RAZAO_SOCIAL)CLI_NOME, "
                     "NT.NRO_NOTA\r")
                   + S(kJuncoes);
    // The where keyword is added only with a condition behind it; with no filter set the select
    // returns the letters unrestricted.
    const QString lFiltro = RetornaFiltro();
    if (!lFiltro.isEmpty())
        lSQL += S("where ") + lFiltro;
    return lSQL + S("\rOrder By NTC.DATA_HORA Desc");
}

// Each filter that is set adds its condition to f. Zero, a blank text or an invalid date means the
// filter is off, so a search for the number 0 isn't possible.
QString TCns_NotaFiscalCorrecao::RetornaFiltro()
{
    QString f;
    if (FEmpresaID != 0)
        TPZ_DataBase::FiltraNro(f, S("Emp.ID"), double(FEmpresaID), Igual);
    if (FClienteID != 0)
        TPZ_DataBase::FiltraNro(f, S("Cad.ID"), double(FClienteID), Igual);
    if (FNroNota != 0)
        TPZ_DataBase::FiltraNro(f, S("NT.NRO_NOTA"), double(FNroNota), Igual);
    // Both sides are put in upper case, so the search ignores case.
    if (!FCorrecao.trimmed().isEmpty())
        TPZ_DataBase::FiltraStr(f, S("upper(NtC.CORRECAO)"), FCorrecao.trimmed().toUpper(), Contem);
    // The cast drops the time, so a letter written at 18:00 on the final day is still found.
    if (FDataIni.isValid() && FDataFim.isValid())
        TPZ_DataBase::FiltraData(f, S("cast(ntc.DATA_HORA as Date)"), QDateToDateTime(FDataIni),
                                 QDateToDateTime(FDataFim));
    if (FNotaID != 0)
        TPZ_DataBase::FiltraNro(f, S("NtC.FK_NOTA_FISCAL"), double(FNotaID), Igual);
    if (FID != 0)
        TPZ_DataBase::FiltraNro(f, S("NtC.ID"), double(FID), Igual);
    return f;
}

void TCns_NotaFiscalCorrecao::DefinirFiltro(const QString &pFiltro, const QString &pValor)
{
    const QString v = pValor.trimmed();
    // Text that isn't a number gives 0, which switches the filter off rather than failing. A date
    // that doesn't fit the format turns out invalid and has the same effect.
    const auto lInteiro = [&v] { return v.toInt(); };
    if (pFiltro == QLatin1String("EMPRESA"))
        FEmpresaID = lInteiro();
    else if (pFiltro == QLatin1String("CLIENTE"))
        FClienteID = lInteiro();
    else if (pFiltro == QLatin1String("NRO_NOTA"))
        FNroNota = lInteiro();
    else if (pFiltro == QLatin1String("DATA_INI"))
        FDataIni = QDate::fromString(v, S("dd/MM/yyyy"));
    else if (pFiltro == QLatin1String("DATA_FIM"))
        FDataFim = QDate::fromString(v, S("dd/MM/yyyy"));
    else
        TBasePesquisa::DefinirFiltro(pFiltro, pValor);
}

// These are the values RetornaFiltro takes as off. A filter field added to the class must be reset
// here as well, or it would survive into the next search.
void TCns_NotaFiscalCorrecao::LimpaFiltro()
{
    FID = FEmpresaID = FClienteID = FNroNota = FNotaID = 0;
    FDataIni = FDataFim = QDate();
    FCorrecao.clear();
}

void TCns_NotaFiscalCorrecao::AfterOpenDtSet()
{
    TBasePesquisa::AfterOpenDtSet();
    // The handler is attached after the base has finished with the opened dataset, and a result
    // without a STATUS column is simply left alone.
    if (TField *f = DtSet()->FindField(S("STATUS")))
        f->OnGetText = [this](TField *Sender, QString &Text, bool d) { FieldOnGetText(Sender, Text, d); };
}

// A non-null field other than STATUS keeps the text it came with.
void TCns_NotaFiscalCorrecao::FieldOnGetText(TField *Sender, QString &Text, bool)
{
    if (Sender->IsNull())
        Text.clear();
    else if (Sender->FieldName().compare(S("STATUS"), Qt::CaseInsensitive) == 0)
        Text = TMov_NotaFiscalCorrecao::TextoStatus(Sender->AsInteger());
}
