/*
 * Applies the rules of a customer on top of the shared party entity and puts a customer into sales
 * groups. CreateAfter hooks up field events, a new record gets defaults, and the post checks run
 * before a row is accepted. The get-text and set-text handlers translate between stored numbers
 * and list positions, so the text lists and both handlers have to change together. SendToDB saves
 * first and then may hand the new ID to the group picker. TSel_GrupoVenda lists the logged
 * employee's groups in Abrir, has them marked through Grupos(), and writes the marked ones in
 * IncluirClienteGrupo.
 */
#include "pessoas/TCad_Cliente.h"

#include "ListasComuns.h"
#include "Auxiliares.h"
#include "DateUtils.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TDadosGerais.h"
#include "login/bPZ_ControleUsuario.h"
#include "pessoas/uT_PessoasConfig.h"
#include "uT_EMail.h"
#include "uT_ModulosSistema.h"
#include "uT_TipoComumException.h"
#include "pessoas/uT_PessoasSQL.h"
#include "enums/TUsuarioTipo.h"

namespace {

// The position in this list decides the stored value (position + 1), not the digit at the start of
// the text: "9 - Sem Ocorrência de Transporte" is at position 3 and is stored as 4. Reordering the
// texts would change the meaning of rows already saved.
const QStringList &FreteLongo()
{
    static const QStringList l{QStringLiteral("0 - Contratação do Frete por conta do Remetente (CIF)"),
                               QStringLiteral("1 - Contratação do Frete por conta do Destinatário (FOB)"),
                               QStringLiteral("2 - Contratação do Frete por conta de Terceiros"),
                               QStringLiteral("9 - Sem Ocorrência de Transporte"),
                               QStringLiteral("3 - Transporte Próprio por conta do Remetente"),
                               QStringLiteral("4 - Transporte Próprio por conta do Destinatário")};
    return l;
}
const QStringList &FreteCurto()
{
    static const QStringList l{QStringLiteral("Remetente (CIF)"),          QStringLiteral("Destinatário (FOB)"),
                               QStringLiteral("Terceiros"),                QStringLiteral("S/ Transporte"),
                               QStringLiteral("Próprio p/ conta Remetente"), QStringLiteral("Próprio p/ conta Destinatário")};
    return l;
}
// Stored -1 and 0.
const QStringList &SimNaoSite() { return TextosSimNao(); }
const QStringList &AtivoSite() { return TextosAtivoInativo(); }
// Stored 0 and 1.
const QStringList &OrgaoPublico() { static const QStringList l{QStringLiteral("Não"), QStringLiteral("Sim")}; return l; }

// The layout 4.00 texts are the only ones the NF-e issues today.
const QStringList &Frete()
{
    return FreteLongo();
}

// Returns false and leaves the outputs untouched when there is no DadosGerais, so the caller must
// initialise them. Every user type other than UsTp_Usuario counts as administrator.
bool Usuario(qint32 &pFuncionario, bool &pAdministrador, int &pTipoVendedor)
{
    if (!DadosGerais)
        return false;
    const TUsuarioVO *u = DadosGerais->UsuarioAtual();
    pFuncionario = u->FuncionarioInt;
    pAdministrador = u->Tipo != UsTp_Usuario;
    pTipoVendedor = u->TipoVendedorInt;
    return true;
}

}  // namespace

// One hook shared by the whole program, created on the first call, so it can be installed before
// any customer exists. While nothing is installed it tests as false, which SendToDB relies on.
TCad_Cliente::TEscolherGrupos &TCad_Cliente::EscolherGrupos()
{
    static TEscolherGrupos lEscolher;
    return lEscolher;
}

void TCad_Cliente::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    LigarMudanca(S("LIMITE_VENDA_VALOR"));
    for (const char *c : {"FRETE_POR_CONTA", "SITE_NEWSLETTER", "SITE_STATUS", "SITE_APPROVED", "ORGAO_PUBLICO",
                          "DATA_NASCIMENTO"})
        LigarTextos(S(c));
    // A birth date is shown and typed as a date; only the set-text rule is the customer's.
    Campo(S("DATA_NASCIMENTO"))->OnGetText = {};
}

void TCad_Cliente::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    // Both tax fields are emptied after the base has set its defaults, so that the operator has to
    // choose: DataSetBeforePost refuses them while null.
    d->FieldByName(S("CONTRIBUINTE_ICMS"))->Clear();
    d->FieldByName(S("REGIME_APURACAO_ICMS"))->Clear();
    if (!Navegando())
        return;
    d->FieldByName(S("CHK_CLIENTE"))->SetAsString(S("S"));
    qint32 lFuncionario = 0;
    bool lAdmin = true;
    int lTipo = 0;
    // The order of these tests matters: Usuario fills lAdmin, lFuncionario and lTipo before they
    // are read. An ordinary user linked to an employee becomes the customer's seller when the
    // seller type is 0, otherwise its representative.
    if (ConfiguracaoGeral() && ConfiguracaoGeral()->Venda()->VisualizacaoVendCliente == TVisuCli_Vendedor
        && Usuario(lFuncionario, lAdmin, lTipo) && !lAdmin && lFuncionario > 0)
        d->FieldByName(lTipo == 0 ? S("FK_VENDEDOR") : S("FK_REPRESENTANTE"))->SetAsInteger(lFuncionario);
}

// Undoes a change of the sale limit by a user without the permission. With a stored limit of 1000,
// typing 1500 puts 1000 back; no message is raised here.
void TCad_Cliente::FieldChange(TField *Sender)
{
    TCad_Cadastro::FieldChange(Sender);
    if (!Navegando() || Sender->FieldName().toUpper() != QLatin1String("LIMITE_VENDA_VALOR"))
        return;
    // A row being inserted has no earlier limit, so it is compared with 0: a new customer may keep
    // 0 without the permission, but no other limit. A null old value also counts as 0.
    const Variant lAnterior = DtSet()->State() == dsInsert ? Variant(0.0) : Sender->OldValue();
    const double lAntes = lAnterior.IsNull() ? 0 : lAnterior.AsDouble();
    // qFuzzyCompare does not work when one side is 0, hence the 1 added to both sides.
    if (qFuzzyCompare(1 + Sender->AsFloat(), 1 + lAntes))
        return;
    if (!TPZ_ControleUsuario::Permissao(Modulo_FuncLimiteVenda)) {
        // The handler is taken off while the old limit is written back, since that write would
        // otherwise fire the change event again.
        auto lHandler = std::move(Sender->OnChange);
        Sender->OnChange = {};
        Sender->SetAsFloat(lAntes);
        Sender->OnChange = std::move(lHandler);
    }
}

void TCad_Cliente::FieldGetText(TField *Sender, QString &Text, bool DisplayText)
{
    TCad_Cadastro::FieldGetText(Sender, Text, DisplayText);
    const QString n = Sender->FieldName().toUpper();
    if (Sender->IsNull())
        return;
    const int v = Sender->AsInteger();
    // A number outside the list shows as empty text instead of reading past its end.
    const auto Da = [&Text](const QStringList &l, int i) { Text = i >= 0 && i < l.size() ? l.at(i) : QString(); };
    // Each offset here is the inverse of the one in FieldSetText. Freight 1 reads position 0, the
    // web-shop fields read -1 as position 0 and 0 as position 1, and ORGAO_PUBLICO uses its value
    // as the position.
    if (n == QLatin1String("FRETE_POR_CONTA"))
        Da(Frete(), v - 1);
    else if (n == QLatin1String("SITE_NEWSLETTER") || n == QLatin1String("SITE_APPROVED"))
        Da(SimNaoSite(), v + 1);
    else if (n == QLatin1String("SITE_STATUS"))
        Da(AtivoSite(), v + 1);
    else if (n == QLatin1String("ORGAO_PUBLICO"))
        Da(OrgaoPublico(), v);
}

void TCad_Cliente::FieldSetText(TField *Sender, const QString &Text)
{
    const QString n = Sender->FieldName().toUpper();
    // Blank text makes the field null whichever field it is, before any list is searched or the
    // base is asked. "/  /" is what remains of an untouched date mask once its outer blanks are
    // trimmed.
    if (Text.trimmed().isEmpty() || (n == QLatin1String("DATA_NASCIMENTO") && Text.trimmed() == QLatin1String("/  /"))) {
        Sender->Clear();
        return;
    }
    if (n == QLatin1String("DATA_NASCIMENTO")) {
        Sender->SetAsDateTime(StrToDate(Text.trimmed()));
    } else if (n == QLatin1String("FRETE_POR_CONTA")) {
        // A text that is not in the list leaves the stored freight as it was.
        const int i = int(Frete().indexOf(Text));
        if (i >= 0)
            Sender->SetAsInteger(i + 1);
    } else if (n == QLatin1String("SITE_NEWSLETTER") || n == QLatin1String("SITE_APPROVED")) {
        Sender->SetAsInteger(int(SimNaoSite().indexOf(Text)) - 1);
    } else if (n == QLatin1String("SITE_STATUS")) {
        Sender->SetAsInteger(int(AtivoSite().indexOf(Text)) - 1);
    } else if (n == QLatin1String("ORGAO_PUBLICO")) {
        Sender->SetAsInteger(int(OrgaoPublico().indexOf(Text)));
    } else {
        TCad_Cadastro::FieldSetText(Sender, Text);
    }
}

// Runs the base checks first, then stops at the first customer rule that fails. Rows loaded
// outside browsing and rows being deleted skip the customer rules.
void TCad_Cliente::DataSetBeforePost(TDataSet *d)
{
    TCad_Cadastro::DataSetBeforePost(d);
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    // Set on each save, so a party that so far had another role becomes a customer too; the other
    // role flags are not touched here.
    F("CHK_CLIENTE")->SetAsString(S("S"));
    if (F("RAZAO_SOCIAL")->AsString().trimmed().size() < 3)
        throw TExceptionValidacao(QStringLiteral("A razão social precisa conter mais do que 2 caracteres"));
    // The query yields 1 when some PARAMETROS row has the NF-e model 55 switched on, and null
    // otherwise. The e-mail format is checked just in the first case, and an empty e-mail passes
    // in both.
    const Variant lModelo55 = ValorDaBase(
        DefTabela().DataBase, QStringLiteral("select first 1 1 from PARAMETROS where DOC_FISCAL_NFE_MODELO55 = 'S'"));
    const QString lEmail = F("E_MAIL")->AsString().trimmed();
    ExigirCampo(!(!lModelo55.IsNull() && !lEmail.isEmpty() && !T_EMail::ValidarEmail(lEmail)), F("E_MAIL"),
                QStringLiteral("O E-Mail digitado é inválido!"));
    if (F("CONTRIBUINTE_ICMS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o campo Contribuinte ICMS!"));
    if (F("REGIME_APURACAO_ICMS")->IsNull())
        throw TExceptionValidacao(QStringLiteral("Informe o Regime de Apuração do ICMS!"));
    if (int(F("PEDIDO_DESCONTO")->AsFloat()) < 0)
        throw TExceptionValidacao(QStringLiteral("Desconto no pedido não pode ser negativo!"));
    if (int(F("COMISSAO_VENDEDOR")->AsFloat()) < 0)
        throw TExceptionValidacao(QStringLiteral("Comissão do vendedor não pode ser negativa!"));
    if (F("LIMITE_VENDA_VALOR")->AsFloat() < 0)
        throw TExceptionValidacao(QStringLiteral("Valor Limite de Venda não pode ser negativo !"));
    TField *lNascimento = F("DATA_NASCIMENTO");
    // The birth date is optional; when given, its year must lie from 1900 to 2100, both included.
    if (!lNascimento->IsNull()) {
        const int lAno = DateTimeToQDate(lNascimento->AsDateTime()).year();
        ExigirCampo(!(lAno < 1900 || lAno > 2100), lNascimento, QStringLiteral("Data invalida!"));
    }
}

void TCad_Cliente::SendToDB()
{
    // Decided before the base save, because afterwards the row has its ID and no longer looks new.
    const bool lNovo = Campo(S("ID"))->AsInteger() == 0 || DtSet()->RegStatus() == RegSt_Inserting;
    TCad_Cadastro::SendToDB();
    if (!lNovo || !ConfiguracaoGeral() || ConfiguracaoGeral()->Venda()->VisualizacaoVendCliente != TVisuCli_GrupoVenda)
        return;
    const qint32 lFuncionario = DadosGerais ? DadosGerais->UsuarioAtual()->FuncionarioInt : 0;
    // In this table FK_CADASTRO holds an employee when TIPO is 1 and a customer when TIPO is 0, as
    // IncluirClienteGrupo writes it. Without logged-user data the employee is 0.
    const Variant lGrupos = ValorDaBase(DefTabela().DataBase,
                                        QStringLiteral("select count(*) from CADASTRO_GRUPO_VENDA_ITEM where TIPO = 1 and "
                                                       "FK_CADASTRO = :P1"),
                                        {Variant(lFuncionario)});
    if (lGrupos.AsInteger() > 0 && EscolherGrupos())
        EscolherGrupos()(this, Campo(S("ID"))->AsInteger());
}

void TCad_ClienteAutomotivo::CreateAfter()
{
    TCad_Cadastro::CreateAfter();
    // Assigned after the base call so that it replaces any handler set there.
    // DataSetBeforePostAutomotivo does not call the base checks either, which keeps the name as
    // the one requirement.
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePostAutomotivo(d); };
    Campo(S("FISICA_JURIDICA"))->OnChange = nullptr;
}

void TCad_ClienteAutomotivo::DataSetNewRecord(TDataSet *d)
{
    TCad_Cadastro::DataSetNewRecord(d);
    d->FieldByName(S("CHK_CLIENTE"))->SetAsString(S("S"));
}

void TCad_ClienteAutomotivo::DataSetBeforePostAutomotivo(TDataSet *d)
{
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    TField *lNome = d->FieldByName(S("RAZAO_SOCIAL"));
    if (lNome->IsNull() || lNome->AsString().trimmed().isEmpty())
        throw TExceptionValidacao(QStringLiteral("Informe o Nome do Cliente!"));
}

// Rebuilds the list from the database, so marks made earlier are lost and every group starts
// unselected. The distinct keeps a group from appearing twice when the employee has several rows
// in it.
void TSel_GrupoVenda::Abrir()
{
    FGrupos.clear();
    const qint32 lFuncionario = DadosGerais ? DadosGerais->UsuarioAtual()->FuncionarioInt : 0;
    TAbsTransactionReadOnly lTrans(FBase, QStringLiteral("TSel_GrupoVenda"));
    lTrans.StartTransaction();
    TAbsQuery q(&lTrans);
    q.SQL().SetText(QStringLiteral("select distinct G.ID, G.DESCRICAO from CADASTRO_GRUPO_VENDA G\n"
                                   "join CADASTRO_GRUPO_VENDA_ITEM I on I.FK_CADASTRO_GRUPO_VENDA = G.ID\n"
                                   "where I.TIPO = 1 and I.FK_CADASTRO = :FUNCIONARIO order by G.ID"));
    q.ParamByName(S("FUNCIONARIO")).SetAsInteger(lFuncionario);
    q.Open();
    for (; !q.Eof(); q.Next())
        FGrupos.append({q.Field(0).AsInteger(), q.Field(1).AsString(), false});
    q.Close();
    lTrans.Commit();
}

void TSel_GrupoVenda::IncluirClienteGrupo(qint32 pClienteId)
{
    // The choice is collected before anything is written, so an empty one is refused without
    // opening a transaction.
    QList<qint32> lEscolhidos;
    for (const TGrupo &g : std::as_const(FGrupos))
        if (g.SELECIONADO)
            lEscolhidos << g.ID;
    if (lEscolhidos.isEmpty())
        throw TExceptionValidacao(QStringLiteral("É necessário informar ao menos um grupo de venda para o cliente!"));
    // One transaction per group: groups written before a failure stay written.
    for (qint32 lGrupo : std::as_const(lEscolhidos)) {
        TAbsTransaction lTrans(FBase, QStringLiteral("TSel_GrupoVenda"));
        lTrans.StartTransaction();
        try {
            const qint32 lId = FBase->GetAutoIncrement(S("GEN_CADASTRO_GRUPO_VENDA_ITEM"), &lTrans);
            FBase->ExecuteSQL(&lTrans,
                              QStringLiteral("insert into CADASTRO_GRUPO_VENDA_ITEM (ID, FK_CADASTRO_GRUPO_VENDA, "
                                             "FK_CADASTRO, TIPO) values (?, ?, ?, 0)"),
                              {Variant(lId), Variant(lGrupo), Variant(pClienteId)});
            lTrans.Commit();
        } catch (...) {
            // Undoes the current group alone and passes the error on, which ends the loop. With
            // groups 3, 5 and 8 chosen and a failure on 5, the customer stays in 3 and 8 is not
            // tried.
            lTrans.Rollback();
            throw;
        }
    }
}
