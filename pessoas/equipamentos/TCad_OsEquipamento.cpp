/*
 * Keeps a customer's equipment, vehicles or appliances, and saves a customer, its address and one
 * equipment together. FTipo picks the branch throughout: it filters the select, sets TIPO on new
 * rows and decides which field handlers are attached and which rules run before a post. For
 * appliances the field events fill DESCRICAO; for vehicles it is built at post time.
 * TOtr_ControleEquipamento drives the three record sets: Novo or Editar opens them, the caller
 * fills them, and Gravar posts customer and equipment first, then sends both to the database
 * inside a transaction and publishes their keys.
 */
#include "pessoas/equipamentos/TCad_OsEquipamento.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "DateUtils.h"
#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/TCad_Cliente.h"
#include "pessoas/uT_PessoasSQL.h"
#include "uT_TipoComumException.h"
#include "enums/TCategoriaOrdemServico.h"
#include "enums/TTipoLookup.h"

namespace {

using TFieldHelper::Recusar;

}  // namespace

// AUTO_COR stores a position in this list, not the name, so the order is part of the saved data.
// "Prata" is 10; inserting a colour before it would turn saved silver cars into another colour.
// New colours belong at the end.
const QStringList &TCad_OsEquipamento::CoresAutomovel()
{
    static const QStringList l{S("Amarelo"), S("Azul"),   S("Bege"),    S("Branco"), S("Chumbo"), S("Cinza"),
                               S("Dourado"), S("Grafite"), S("Laranja"), S("Marrom"), S("Prata"),  S("Preto"),
                               S("Rosa"),    S("Roxo"),    S("Verde"),   S("Vermelho"), S("Vinho")};
    return l;
}

void TCad_OsEquipamento::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("OS_EQUIPAMENTO");
    DefTabela().Generator = S("GEN_OS_EQUIPAMENTO");
    DefTabela().GeneratorField = S("ID");
    DefTabela().FieldKeyMaster = S("ID");
    // Ties the rows to the customer through the :FK_CADASTRO parameter of the select. The left
    // joins keep an equipment in the result when its make, model, customer or user is missing.
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    // The category is ours, never typed: it goes into the text as a number.
    DefTabela().SQL_Select = QStringLiteral(
                                 "select E.*, Mon.DESCRICAO as LKP_MONTADORA, Mod.DESCRICAO as LKP_MODELO,\n"
                                 "  Cad.RAZAO_SOCIAL as LKP_CADASTRO, Usu.NOME as LKP_USUARIO\n"
                                 "from OS_EQUIPAMENTO E\n"
                                 "left join OS_AUTO_MONTADORA Mon on Mon.ID = E.FK_AUTO_MONTADORA\n"
                                 "left join OS_AUTO_MODELO Mod on Mod.ID = E.FK_AUTO_MODELO\n"
                                 "left join CADASTRO Cad on Cad.ID = E.FK_CADASTRO\n"
                                 "left join SYS_USUARIO Usu on Usu.ID = E.FK_USUARIO_DIGITACAO\n"
                                 "where E.FK_CADASTRO = :FK_CADASTRO and E.TIPO = %1")
                                 .arg(int(FTipo));
    // The LKP_ names repeat the aliases of the select. DataSetBeforePost reads LKP_MONTADORA and
    // LKP_MODELO to compose DESCRICAO, so a rename has to reach all three places.
    AddLookup(S("OS_AUTO_MODELO"), S("ID"), S("DESCRICAO"), S("FK_AUTO_MODELO"), S("LKP_MODELO"), ftString, 80);
    AddLookup(S("OS_AUTO_MONTADORA"), S("ID"), S("DESCRICAO"), S("FK_AUTO_MONTADORA"), S("LKP_MONTADORA"), ftString, 80);
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CADASTRO"), S("LKP_CADASTRO"), ftString, 80, QString(),
              false, TpLk_Cliente);
    AddLookup(S("SYS_USUARIO"), S("ID"), S("NOME"), S("FK_USUARIO_DIGITACAO"), S("LKP_USUARIO"), ftString, 80);
}

void TCad_OsEquipamento::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    if (FTipo == TCtgOrSrv_AutoCenter) {
        // The mask gives three characters, a hyphen and four more, in upper case, and the 1 keeps
        // the hyphen in the stored text. A full plate such as ABC-1234 is therefore 8 characters
        // long, the length DataSetBeforePost asks for.
        Campo(S("AUTO_PLACA"))->SetEditMask(S(">aaa-aaaa;1; "));
        // This pair converts between the stored index and the colour name the operator sees.
        Campo(S("AUTO_COR"))->OnGetText = [this](TField *f, QString &t, bool d) { FieldGetText(f, t, d); };
        Campo(S("AUTO_COR"))->OnSetText = [this](TField *f, const QString &t) { FieldSetText(f, t); };
    } else {
        for (const char *c : {"ELETRO_MARCA", "ELETRO_MODELO", "ELETRO_NUMERO_SERIE"})
            Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    }
}

// TIPO is written as 0 for a vehicle and 1 for the rest, while the select filters on int(FTipo);
// the two must agree or a saved row would not come back in the list.
void TCad_OsEquipamento::DataSetNewRecord(TDataSet *d)
{
    if (DadosGerais && DadosGerais->UsuarioAtual()->ID > 0)
        d->FieldByName(S("FK_USUARIO_DIGITACAO"))->SetAsInteger(DadosGerais->UsuarioAtual()->ID);
    // One reading of the database clock serves both the entry time and the default model year, so
    // the two cannot disagree around New Year.
    const TDateTime lAgora = DefTabela().DataBase->GetDateTime();
    d->FieldByName(S("DATA_HORA_DIGITACAO"))->SetAsDateTime(lAgora);
    if (FTipo == TCtgOrSrv_AutoCenter) {
        d->FieldByName(S("AUTO_ANO"))->SetAsInteger(DateTimeToQDate(lAgora).year());
        // Index 0 is "Amarelo", the first name in CoresAutomovel, so a new vehicle starts with a
        // colour and not with null.
        d->FieldByName(S("AUTO_COR"))->SetAsInteger(0);
        d->FieldByName(S("TIPO"))->SetAsInteger(0);
    } else {
        d->FieldByName(S("TIPO"))->SetAsInteger(1);
    }
}

// Rebuilds DESCRICAO from whichever of the three fields are filled: make "Marca X", model "M10"
// and serial "123" give "Marca X - M10 - 123", and without the serial "Marca X - M10". It replaces
// a description typed earlier. Clearing a field returns at once and leaves DESCRICAO as it stands.
void TCad_OsEquipamento::FieldOnChange(TField *Sender)
{
    if (Sender->IsNull())
        return;
    QStringList lPartes;
    for (const char *c : {"ELETRO_MARCA", "ELETRO_MODELO", "ELETRO_NUMERO_SERIE"})
        if (!Vazio(Campo(S(c))))
            lPartes << Campo(S(c))->AsString().trimmed();
    const QString lDescricao = lPartes.join(S(" - "));
    if (!lDescricao.trimmed().isEmpty())
        Campo(S("DESCRICAO"))->SetAsString(lDescricao);
}

void TCad_OsEquipamento::FieldGetText(TField *Sender, QString &Text, bool)
{
    Text.clear();
    if (Sender->IsNull())
        return;
    const int v = Sender->AsInteger();
    // The range test keeps at() within the list; an index outside 0 to 16 shows as empty text.
    Text = v >= 0 && v < CoresAutomovel().size() ? CoresAutomovel().at(v) : QString();
}

void TCad_OsEquipamento::FieldSetText(TField *Sender, const QString &Text)
{
    if (Text.isEmpty())
        Sender->Clear();
    else
        Sender->SetAsInteger(int(CoresAutomovel().indexOf(Text)));
}

// A customer key of 0 matches nobody in the pMesmo query. In the other query coalesce turns a null
// owner into 0, so equipment without a customer counts as another's; a bare null would make the
// comparison unknown and hide the row. ID <> :P3 keeps the record being edited from matching
// itself.
bool TCad_OsEquipamento::Repetido(const QString &pColuna, const QString &pValor, bool pMesmo)
{
    // The column comes from this class, never from what was typed; the value is bound.
    const QString lSql = QStringLiteral("select first 1 1 from OS_EQUIPAMENTO where %1 = :P1 and %2")
                             .arg(pColuna, pMesmo ? S("FK_CADASTRO = :P2 and ID <> :P3")
                                                  : S("coalesce(FK_CADASTRO, 0) <> :P2 and ID <> :P3"));
    // The query yields 1 for a match and no row otherwise, so a value that is not null means a
    // duplicate.
    return !ValorDaBase(DefTabela().DataBase, lSql,
                        {Variant(pValor), Variant(Campo(S("FK_CADASTRO"))->AsInteger()),
                         Variant(Campo(S("ID"))->AsInteger())})
                .IsNull();
}

void TCad_OsEquipamento::DataSetBeforePost(TDataSet *d)
{
    // The rules apply while the set is in DtSetSt_Browsing; other states, and the removal of a
    // record, skip them.
    if (DtSet()->Status() != DtSetSt_Browsing || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    if (FTipo == TCtgOrSrv_AutoCenter) {
        TField *lPlaca = F("AUTO_PLACA");
        if (lPlaca->IsNull())
            Recusar(lPlaca, S("É necessário informar a placa!"));
        // The trimmed text is used for the length test and both lookups, so a half-filled mask
        // cannot pass by its trailing blanks.
        const QString lTexto = lPlaca->AsString().trimmed();
        if (lTexto.size() < 8)
            Recusar(lPlaca, S("Informe a placa corretamente!"));
        if (Repetido(S("AUTO_PLACA"), lTexto, true))
            Recusar(lPlaca, S("Já existe um Veículo com esta Placa!"));
        if (Repetido(S("AUTO_PLACA"), lTexto, false))
            Recusar(lPlaca, S("Outro cliente já possui um Veículo com esta Placa!"));
        if (F("FK_AUTO_MONTADORA")->IsNull())
            Recusar(F("FK_AUTO_MONTADORA"), S("É necessário informar a montadora!"));
        if (F("FK_AUTO_MODELO")->IsNull())
            Recusar(F("FK_AUTO_MODELO"), S("É necessário informar o modelo!"));
        if (F("AUTO_COR")->IsNull())
            Recusar(F("AUTO_COR"), S("É necessário informar a cor do automovel!"));
        // DisplayText goes through FieldGetText and gives the colour's name where AsString would
        // work on the index: make "Marca X", model "Y" and colour 10 become "Marca X - Y - Prata".
        // Make and model were required above, so their lookups have a key to work from.
        F("DESCRICAO")->SetAsString(F("LKP_MONTADORA")->AsString() + S(" - ") + F("LKP_MODELO")->AsString() + S(" - ")
                                    + F("AUTO_COR")->DisplayText());
        return;
    }
    // From here on the record is an appliance. Its serial number may stay empty, and is compared
    // with other equipment only when given.
    TField *lSerie = F("ELETRO_NUMERO_SERIE");
    if (!Vazio(lSerie)) {
        if (Repetido(S("ELETRO_NUMERO_SERIE"), lSerie->AsString().trimmed(), true))
            Recusar(lSerie, S("Já existe um Equipamento com este Número de Série!"));
        if (Repetido(S("ELETRO_NUMERO_SERIE"), lSerie->AsString().trimmed(), false))
            Recusar(lSerie, S("Outro cliente já possui um Equipamento com esse Numero de Série!"));
    }
    if (Vazio(F("ELETRO_MARCA")))
        Recusar(F("ELETRO_MARCA"), S("É necessário informar a marca!"));
    if (Vazio(F("ELETRO_MODELO")))
        Recusar(F("ELETRO_MODELO"), S("É necessário informar o modelo!"));
    if (Vazio(F("DESCRICAO")))
        Recusar(F("DESCRICAO"), S("É necessário informar a descrição!"));
}

// Members are initialised in the order the header declares them. FCliente has to stay declared
// before FEndereco, because it is passed as the owner of the address.
TOtr_ControleEquipamento::TOtr_ControleEquipamento(TBaseOwner AOwner, TCategoriaOrdemServico pCategoria,
                                                   TAbsDataBase *pBase)
    : TBase(AOwner, pBase),
      FCliente(TBase::Create<TCad_Cliente>(this)),
      FEndereco(TBase::Create<TCad_CadastroEnderecoFaturamento>(FCliente)),
      FEquipamento(TBase::Create<TCad_OsEquipamento>(this, pCategoria))
{
}

void TOtr_ControleEquipamento::Novo()
{
    FCliente->Incluir();
    FEndereco->Incluir();
    FEquipamento->Incluir();
}

void TOtr_ControleEquipamento::Editar()
{
    // Sets already in insert or edit keep what was typed, and an empty set is passed over because
    // it has no record to edit.
    for (TBaseSistema *e : {static_cast<TBaseSistema *>(FCliente), static_cast<TBaseSistema *>(FEndereco),
                            static_cast<TBaseSistema *>(FEquipamento)})
        if (e->DtSet()->State() == dsBrowse && !e->DtSet()->IsEmpty())
            e->Editar();
}

void TOtr_ControleEquipamento::Cancelar()
{
    FCliente->Cancelar();
    FEquipamento->Cancelar();
}

// The document is compared exactly as passed, so its punctuation must match what CNPJ_CPF holds.
// Parties whose STATUS is not 1 are not found, and 0 stands for no match.
Variant TOtr_ControleEquipamento::EncontraCNPJ_CPF(const QString &pCNPJ)
{
    const Variant v = ValorDaBase(FCliente->DefTabela().DataBase,
                                  S("select first 1 ID from CADASTRO where CNPJ_CPF = :P1 and STATUS = 1"),
                                  {Variant(pCNPJ)});
    return v.IsNull() ? Variant(0) : v;
}

void TOtr_ControleEquipamento::Gravar()
{
    TAbsTransaction *t = Transaction();
    // A set still in dsBrowse gets a new record here. To change loaded records, Editar must have
    // been called before Gravar.
    for (TBaseSistema *e : {static_cast<TBaseSistema *>(FCliente), static_cast<TBaseSistema *>(FEndereco),
                            static_cast<TBaseSistema *>(FEquipamento)})
        if (e->DtSet()->State() == dsBrowse)
            e->Incluir();
    // A new customer's trade name is overwritten with the legal name, whatever FANTASIA held; an
    // edited customer keeps its own.
    if (FCliente->DtSet()->State() == dsInsert)
        FCliente->Campo(S("FANTASIA"))->SetAsString(FCliente->Campo(S("RAZAO_SOCIAL"))->AsString());
    // Both records are checked before anything is written, so a refused equipment
    // leaves the customer as typed (and no customer row behind).
    FCliente->Gravar();
    // The key may not exist until the customer reaches the database. When it is already known the
    // equipment gets it now, so that Repetido can tell this customer's equipment from another's.
    const qint32 lClienteAntes = FCliente->Campo(S("ID"))->AsInteger();
    if (lClienteAntes > 0)
        FEquipamento->Campo(S("FK_CADASTRO"))->SetAsInteger(lClienteAntes);
    try {
        FEquipamento->Gravar();
    } catch (...) {
        // The customer was already posted, so it is put back in edit before the refusal reaches
        // the caller. No transaction is open yet, hence no rollback.
        FCliente->Editar();
        throw;
    }
    t->StartTransaction();
    try {
        FCliente->SendToDB();
        // Read again because SendToDB can settle the key. If the equipment was posted with no
        // customer and the key is now 57, it is reopened, given 57 and posted again, which also
        // repeats its checks under the right owner.
        const qint32 lCliente = FCliente->Campo(S("ID"))->AsInteger();
        if (FEquipamento->Campo(S("FK_CADASTRO"))->AsInteger() != lCliente) {
            FEquipamento->Editar();
            FEquipamento->Campo(S("FK_CADASTRO"))->SetAsInteger(lCliente);
            FEquipamento->Gravar();
        }
        FEquipamento->SendToDB();
        FIdCliente = Variant(lCliente);
        FIdEquipamento = Variant(FEquipamento->Campo(S("ID"))->AsInteger());
        t->Commit();
    } catch (const std::exception &E) {
        t->Rollback();
        // The keys were possibly set before Commit failed; zero tells the caller that nothing was
        // saved.
        FIdCliente = FIdEquipamento = Variant(0);
        const auto *lNossa = dynamic_cast<const Exception *>(&E);
        // Callers get a single exception type, with the program's own message when there is one
        // and the what() text otherwise.
        throw TExceptionValidacao(lNossa ? lNossa->Message() : QString::fromUtf8(E.what()));
    }
}
