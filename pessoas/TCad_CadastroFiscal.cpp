/*
 * Holds the fiscal settings of a registered party as a detail of its record and checks them
 * against the party and against other companies. Many columns store only a position in a list:
 * FieldGetText and FieldSetText turn it into text and back, using Tabelas for the fixed lists and
 * TabelaSPED for the SPED tables. FieldOnChange keeps the activities exclusive and passes a newly
 * chosen fiscal group to ConferirGrupoFiscal, while DataSetBeforePost checks the row before a
 * save. Both checks read the owner, and do nothing more when it is not a TCad_Cadastro with a row.
 */
#include "pessoas/TCad_CadastroFiscal.h"

#include <QHash>

#include "Auxiliares.h"
#include "TAbsDtSet.h"
#include "TFieldHelper.h"
#include "TPZ_String.h"
#include "TPZ_Validacao.h"
#include "uT_TipoComumException.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "pessoas/TCad_Cadastro.h"
#include "pessoas/TCad_CadastroEndereco.h"
#include "pessoas/uT_CadastroTextos.h"
#include "pessoas/uT_PessoasSQL.h"
#include "pessoas/uT_TabelasSPED.h"
#include "enums/TTipoLookup.h"

namespace {

// The six activities: ticking one clears the others.
const char *const kAtividades[] = {"CHK_INDUSTRIAL", "CHK_ATACADO", "CHK_VAREJO", "CHK_IMPORTADOR", "CHK_EXPORTADOR",
                                   "CHK_DESPOSITO_FECHADO"};

// The stored value is the position in the list, counted from zero, not the number the text starts
// with. CRT 0 shows "1 - Simples Nacional", and REGIME_ESCRITURACAO 2 shows the text that starts
// with 9. Inserting or reordering entries therefore changes the meaning of rows already saved, and
// the numeric tests in DataSetBeforePost rely on the same positions.
const QHash<QString, QStringList> &Tabelas()
{
    static const QHash<QString, QStringList> t{
        {S("PERFIL"), {S("A"), S("B (Em Desenvolvimento)"), S("C (Em Desenvolvimento)")}},
        {S("TIPO_ATIVIDADE"),
         {QStringLiteral("0 - Industrial ou equiparado a industrial"), QStringLiteral("1 - Prestador de serviços"),
          QStringLiteral("2 - Atividade de comércio"), QStringLiteral("3 - Atividade financeira"),
          QStringLiteral("4 - Atividade imobiliária"), QStringLiteral("5 - Outros")}},
        {S("CRT"),
         {QStringLiteral("1 - Simples Nacional"), QStringLiteral("2 - Simples Nacional - Excesso de sublimite da receita bruta"),
          QStringLiteral("3 - Regime Normal"), QStringLiteral("4 - Mei")}},
        {S("CREDITO_SIMPLES_NACIONAL"),
         {QStringLiteral("Não"), QStringLiteral("Nos registros C100 e filhos"), QStringLiteral("Nos registros E100, E111 e E113")}},
        {S("IPI_PERIODO_APURACAO"), {S("0 - Mensal"), S("1 - Decencial")}},
        {S("TIPO_COD_PRODUTO_SPED"), {QStringLiteral("Código"), QStringLiteral("Referência")}},
        {S("REGISTRO_TRIB_ISSQN"),
         {QStringLiteral("Não Utiliza ISS"), S("Microempresa Municipal"), S("Estimativa"), S("Sociedade Profissionais"),
          S("Cooperativa"), S("MEI")}},
        {S("INCIDENCIA_TRIBUTARIA"),
         {QStringLiteral("1 - Escrituração de operações com incidência exclusivamente no regime não-cumulativo"),
          QStringLiteral("2 - Escrituração de operações com incidência exclusivamente no regime cumulativo"),
          QStringLiteral("3 - Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo (Em "
                         "desenvolvimento)")}},
        {S("METODO_CREDITO"),
         {QStringLiteral("1 - Método de Apropriação Direta"),
          QStringLiteral("2 - Método de Rateio Proporcional (Receita Bruta) (Em Desenvolvimento)")}},
        {S("TIPO_CONTRIBUICAO"),
         {QStringLiteral("1 - Apuração da Contribuição Exclusivamente a Alíquota Básica"),
          QStringLiteral("2 - Apuração da Contribuição a Alíquotas Específicas(Diferenciadas e/ou por Unidade de Medida "
                         "de Produto)")}},
        {S("REGIME_ESCRITURACAO"),
         {QStringLiteral("1 - Regime de Caixa - Escrituração consolidada(Registro F500) (Em desenvolvimento)"),
          QStringLiteral("2 - Regime de Competência - Escrituração consolidada(Registro F550)"),
          QStringLiteral("9 - Regime de Competência - Escrituração detalhada, com base nos registros dos Blocos \"A\", "
                         "\"C\", \"D\" e \"F\"")}},
        {S("SITUACAO_ESPECIAL_INDICADOR"), CadastroTextos::SituacaoEspecial()},
        {S("NATUREZA_JURIDICA_INDICADOR"), CadastroTextos::NaturezaJuridica()},
    };
    return t;
}

// The columns that store a row position of a SPED table.
std::span<const TCodigoSPED> TabelaSPED(const QString &pCampo)
{
    // The comparison is exact, so callers pass the field name in upper case.
    if (pCampo == QLatin1String("CODIGO_RESSARCIMENTO_ST_C197") || pCampo == QLatin1String("CODIGO_OP_PROP_SUBST_ST_C197"))
        return TabelasSPED::AjusteDocumento();
    if (pCampo == QLatin1String("CODIGO_RESSARCIMENTO_ST_E110") || pCampo == QLatin1String("CODIGO_OP_PROP_SUBST_ST_E110")
        || pCampo == QLatin1String("COD_AJUSTE_APURACAO_E113"))
        return TabelasSPED::AjusteApuracao();
    if (pCampo == QLatin1String("E115_ZFM_VALOR_DECLARATORIO"))
        return TabelasSPED::ValorDeclaratorio();
    if (pCampo == QLatin1String("CLASSIFICACAO_CONTRIBUINTE_IPI"))
        return TabelasSPED::ClassificacaoIPI();
    // An empty span tells the caller that the column is no SPED column, and it goes on to the
    // lists in Tabelas.
    return {};
}

// Must name the same columns as TabelaSPED. One missing here gets no text handlers and shows its
// bare number; one missing there is looked up in Tabelas, which has no list for it, and shows
// blank.
const char *const kColunasSPED[] = {"CODIGO_RESSARCIMENTO_ST_C197", "CODIGO_OP_PROP_SUBST_ST_C197",
                                    "CODIGO_RESSARCIMENTO_ST_E110", "CODIGO_OP_PROP_SUBST_ST_E110",
                                    "COD_AJUSTE_APURACAO_E113",     "E115_ZFM_VALOR_DECLARATORIO",
                                    "CLASSIFICACAO_CONTRIBUINTE_IPI"};

// The activities a company's flags give, as its configuration keeps them.
TEmpresaRamoAtividades Ramos(TDataSet *d)
{
    TEmpresaRamoAtividades r = 0;
    const std::pair<const char *, TEmpresaRamoAtividade> kFlags[] = {
        {"CHK_VAREJO", EmpRmAtv_Varejo},         {"CHK_ATACADO", EmpRmAtv_Atacado},
        {"CHK_INDUSTRIAL", EmpRmAtv_Industria},  {"CHK_IMPORTADOR", EmpRmAtv_Importador},
        {"CHK_EXPORTADOR", EmpRmAtv_Exportador}, {"CHK_DESPOSITO_FECHADO", EmpRmAtv_DepositoFechado}};
    // Each flag set to S turns on the bit whose number is the activity's enum value, so an
    // activity with value 2 adds 4. The result has the form of the configuration's RamoAtividade,
    // and ConferirGrupoFiscal compares the two directly.
    for (auto [c, a] : kFlags)
        if (d->FieldByName(S(c))->AsString() == QLatin1String("S"))
            r |= TEmpresaRamoAtividades(1u << int(a));
    return r;
}

// Refuses a value in one of two ways. By default the field helper raises the error and does not
// return. With pNaoDisponivel the field gets the focus and a different exception type is thrown,
// so a caller can tell an option that is not available yet from a wrong entry.
void Recusar(TField *f, const QString &pMensagem, bool pNaoDisponivel = false)
{
    if (!pNaoDisponivel)
        TFieldHelper::Recusar(f, pMensagem);
    f->FocusControl();
    throw TExceptionRecursoNaoDisponivel(pMensagem);
}

}  // namespace

void TCad_CadastroFiscal::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    // The party's ID links to FK_CADASTRO here, so the :ID in the query below is the party's key
    // and not the key of this row.
    DefTabela().FieldKeyMaster = S("ID");
    DefTabela().FieldKeyDetail = S("FK_CADASTRO");
    DefTabela().TableName = S("CADASTRO_FISCAL");
    DefTabela().Generator = S("GEN_CADASTRO_FISCAL");
    DefTabela().GeneratorField = S("ID");
    // OBSERVACAO is joined four times because each of the four note columns points to a row of its
    // own. The left joins keep the settings row when a reference is empty. The pharmacist's join
    // also asks for the employee flag, so a person without it leaves the name blank although the
    // key is still stored. The lengths in the casts match the sizes given to the lookups below.
    DefTabela().SQL_Select =
        QStringLiteral("select F.*, Cont.RAZAO_SOCIAL as LKP_CONTABILISTA, Cnae.CODIGO as LKP_CNAE_CODIGO,\n"
                       "  Cnae.DESCRICAO as LKP_CNAE_DESCRICAO, Gf.DESCRICAO as LKP_GRUPO_FISCAL_DESCRICAO,\n"
                       "  cast(substring(Gs.DESCRICAO from 1 for 50) as varchar(50)) as LKP_GRUPO_SERVICO_DESCRICAO,\n"
                       "  cast(substring(Farm.RAZAO_SOCIAL from 1 for 50) as varchar(50)) as LKP_FARMACEUTICO,\n"
                       "  cast(substring(O1.DESCRICAO from 1 for 250) as varchar(250)) as LKP_DS_RESSARCIMENTO_ST_C197,\n"
                       "  cast(substring(O2.DESCRICAO from 1 for 250) as varchar(250)) as LKP_DS_RESSARCIMENTO_ST_E110,\n"
                       "  cast(substring(O3.DESCRICAO from 1 for 250) as varchar(250)) as LKP_DS_OP_PROP_SUBST_ST_C197,\n"
                       "  cast(substring(O4.DESCRICAO from 1 for 250) as varchar(250)) as LKP_DS_OP_PROP_SUBST_ST_E110\n"
                       "from CADASTRO_FISCAL F\n"
                       "left join CADASTRO Cont on Cont.ID = F.FK_CONTABILISTA\n"
                       "left join CNAE Cnae on Cnae.ID = F.FK_CNAE\n"
                       "left join PRODUTO_FISCAL_GRUPO Gf on Gf.ID = F.FK_PRODUTO_FISCAL_GRUPO\n"
                       "left join PRODUTO_SERVICO_GRUPO Gs on Gs.ID = F.FK_PRODUTO_SERVICO_GRUPO\n"
                       "left join CADASTRO Farm on Farm.ID = F.FK_FARMACEUTICO and Farm.CHK_FUNCIONARIO = 'S'\n"
                       "left join OBSERVACAO O1 on O1.ID = F.FK_OBS_RESSARCIMENTO_ST_C197\n"
                       "left join OBSERVACAO O2 on O2.ID = F.FK_OBS_RESSARCIMENTO_ST_E110\n"
                       "left join OBSERVACAO O3 on O3.ID = F.FK_OBS_OP_PROP_SUBST_ST_C197\n"
                       "left join OBSERVACAO O4 on O4.ID = F.FK_OBS_OP_PROP_SUBST_ST_E110\n"
                       "where F.FK_CADASTRO = :ID");
    AddLookup(S("CADASTRO"), S("ID"), S("RAZAO_SOCIAL"), S("FK_CONTABILISTA"), S("LKP_CONTABILISTA"), ftString, 80,
              QString(), false, TpLk_Contabilidade);
    AddLookup(S("CNAE"), S("ID"), S("CODIGO"), S("FK_CNAE"), S("LKP_CNAE_CODIGO"), ftString, 10);
    AddLookup(S("CNAE"), S("ID"), S("DESCRICAO"), S("FK_CNAE"), S("LKP_CNAE_DESCRICAO"), ftString, 100);
    // Works backwards from a typed CNAE code to the ID that is stored.
    AddLookup(S("CNAE"), S("CODIGO"), S("ID"), S("LKP_CNAE_CODIGO"), S("FK_CNAE"), ftInteger, 0);
    // The status filter applies to this lookup only. The join in the query has none, so a row
    // already linked to a group with another status still loads its description.
    AddLookup(S("PRODUTO_FISCAL_GRUPO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_FISCAL_GRUPO"),
              S("LKP_GRUPO_FISCAL_DESCRICAO"), ftString, 50, S("STATUS = 0"));
    AddLookup(S("PRODUTO_SERVICO_GRUPO"), S("ID"), S("cast(substring(DESCRICAO from 1 for 50) as varchar(50))"),
              S("FK_PRODUTO_SERVICO_GRUPO"), S("LKP_GRUPO_SERVICO_DESCRICAO"), ftString, 50);
    AddLookup(S("CADASTRO"), S("ID"), S("cast(substring(RAZAO_SOCIAL from 1 for 50) as varchar(50))"),
              S("FK_FARMACEUTICO"), S("LKP_FARMACEUTICO"), ftString, 50, S("CHK_FUNCIONARIO = 'S'"), false,
              TpLk_Vendedor);
    // Both field names are built from one suffix: RESSARCIMENTO_ST_C197 gives
    // FK_OBS_RESSARCIMENTO_ST_C197 as the key and LKP_DS_RESSARCIMENTO_ST_C197 as the text. The
    // suffixes must match the aliases in the query above.
    for (const char *c : {"RESSARCIMENTO_ST_C197", "RESSARCIMENTO_ST_E110", "OP_PROP_SUBST_ST_C197", "OP_PROP_SUBST_ST_E110"})
        AddLookup(S("OBSERVACAO"), S("ID"), S("cast(substring(DESCRICAO from 1 for 250) as varchar(250))"),
                  S("FK_OBS_") + S(c), S("LKP_DS_") + S(c), ftString, 250);
}

void TCad_CadastroFiscal::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // Gathers the columns whose stored value differs from the text shown: the fixed lists, the
    // SPED columns and the S/N credit flag. All of them share one pair of handlers, which tell
    // them apart by field name.
    QStringList lCodificadas = Tabelas().keys();
    for (const char *c : kColunasSPED)
        lCodificadas << S(c);
    lCodificadas << S("DIREITO_CREDITO_IPI");
    // A listed column that the dataset does not have is passed over without an error.
    for (const QString &n : std::as_const(lCodificadas))
        if (TField *f = DtSet()->FindField(n)) {
            f->OnGetText = [this](TField *c, QString &t, bool d) { FieldGetText(c, t, d); };
            f->OnSetText = [this](TField *c, const QString &t) { FieldSetText(c, t); };
        }
    for (const char *c : kAtividades)
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // The group's lookup fills the description after the key changed: the rules see both.
    Campo(S("LKP_GRUPO_FISCAL_DESCRICAO"))->OnChange = [this](TField *f) { FieldOnChange(f); };
    // The field is numeric but shows a text from its list.
    Campo(S("CRT"))->SetAlignment(taLeftJustify);
    Campo(S("CEI"))->SetEditMask(S("99.999.99999/99;0; "));
    // The regime checks in DataSetBeforePost run only after this has been switched on.
    FValidaSPED = false;
}

// Leaves out a row being deleted, so neither the change rules nor the save checks can block a
// deletion.
bool TCad_CadastroFiscal::Navegando() const
{
    return DtSet()->Status() == DtSetSt_Browsing && DtSet()->RegStatus() != RegSt_Deleting;
}

void TCad_CadastroFiscal::DataSetNewRecord(TDataSet *d)
{
    // The integers set here are list positions: PERFIL 0 shows "A" and INCIDENCIA_TRIBUTARIA 0
    // shows the text that starts with 1.
    d->FieldByName(S("PERFIL"))->SetAsInteger(0);
    d->FieldByName(S("TIPO_ATIVIDADE"))->SetAsInteger(0);
    // All activities start at N rather than null, so a new row has none ticked.
    for (const char *c : kAtividades)
        d->FieldByName(S(c))->SetAsString(S("N"));
    d->FieldByName(S("CHK_PRESTADOR_SERVICO"))->SetAsString(S("N"));
    d->FieldByName(S("DIREITO_CREDITO_IPI"))->SetAsString(S("S"));
    d->FieldByName(S("INCIDENCIA_TRIBUTARIA"))->SetAsInteger(0);
    d->FieldByName(S("METODO_CREDITO"))->SetAsInteger(0);
    d->FieldByName(S("TIPO_CONTRIBUICAO"))->SetAsInteger(0);
    // Position 2 is the detailed accrual option, whose text starts with 9.
    d->FieldByName(S("REGIME_ESCRITURACAO"))->SetAsInteger(2);
    d->FieldByName(S("E115_ZFM_VALOR_DECLARATORIO"))->SetAsInteger(0);
    d->FieldByName(S("CLASSIFICACAO_CONTRIBUINTE_IPI"))->SetAsInteger(9);
}

void TCad_CadastroFiscal::FieldOnChange(TField *Sender)
{
    if (!Navegando())
        return;
    if (Sender->FieldName().compare(QLatin1String("LKP_GRUPO_FISCAL_DESCRICAO"), Qt::CaseInsensitive) == 0) {
        // An emptied description needs no check. This also covers the case where
        // ConferirGrupoFiscal clears the group and the lookup empties the description in turn.
        if (!Sender->IsNull())
            ConferirGrupoFiscal();
        return;
    }
    // Unticking an activity changes nothing else, so a row may have none. It also ends the
    // recursion: the loop below sets other flags to N, and each of those changes comes back here
    // and stops.
    if (Sender->AsString() != QLatin1String("S"))
        return;
    // Flags already at N are not written again, while a null one is set to N. Ticking CHK_VAREJO
    // when CHK_ATACADO is S leaves only CHK_VAREJO at S.
    for (const char *c : kAtividades)
        if (Sender->FieldName().compare(QLatin1String(c), Qt::CaseInsensitive) != 0
            && Campo(S(c))->AsString() != QLatin1String("N"))
            Campo(S(c))->SetAsString(S("N"));
}

void TCad_CadastroFiscal::DataSetBeforePost(TDataSet *d)
{
    if (!Navegando())
        return;
    auto *lDono = dynamic_cast<TCad_Cadastro *>(Owner());
    TField *lContabilista = d->FieldByName(S("CONTABILISTA_CNPJ"));
    // The condition states what is allowed, hence the leading negation. The save fails only when
    // the owner is marked as an accounting firm and the document is filled in but not valid; an
    // empty document passes.
    ExigirCampo(!(lDono && !lDono->DtSet()->IsEmpty() &&
                  lDono->Campo(S("CHK_CONTABILIDADE"))->AsString() == QLatin1String("S") &&
                  !CadastroTextos::DocumentoVazio(lContabilista->AsString()) &&
                  !TPZ_Validacao::CNPJ_CPF_Valido(lContabilista->AsString())),
                lContabilista, QStringLiteral("CNPJ Inválido"));
    // From here on the rules concern the user's own companies. Only an explicit N leaves, so an
    // owner whose flag is null goes on through the checks.
    if (!lDono || lDono->DtSet()->IsEmpty() || lDono->Campo(S("CHK_EMPRESA"))->AsString() == QLatin1String("N"))
        return;
    TField *lCei = d->FieldByName(S("CEI"));
    // Only the digits are judged. A value left with nothing but separators or blanks is stored as
    // null instead of being refused.
    const QString lDigitos = TPZ_String::GetNumber(lCei->AsString());
    if (lDigitos.isEmpty()) {
        if (!lCei->IsNull())
            lCei->Clear();
    } else if (!TPZ_Validacao::CEIValido(lDigitos)) {
        throw TExceptionValidacao(QStringLiteral("CEI inválido! Por favor verifique."));
    }
    const qint32 lId = lDono->Campo(S("ID"))->AsInteger();
    const int lRegime = lDono->Campo(S("REGIME_APURACAO_ICMS"))->AsInteger();
    // Regimes 2 and 4 are treated as Simples Nacional. The query on the shared group further down
    // spells out the same pair, so the two must change together.
    const bool lSimples = lRegime == 2 || lRegime == 4;
    if (FValidaSPED) {
        // Reads the regime saved in the database, while lRegime is the one now in the owner's
        // dataset. The two differ while the owner has an unsaved change, and the first checks
        // below go by the saved one.
        const Variant lGravado = ValorDaBase(
            DefTabela().DataBase,
            QStringLiteral("select REGIME_APURACAO_ICMS from CADASTRO where ID = :P1 and CHK_EMPRESA = 'S'"),
            {Variant(lId)});
        // With no saved company row the regime becomes -1, which matches neither branch below, so
        // those checks are skipped.
        const int lRegimeGravado = lGravado.IsNull() || lGravado.IsEmpty() ? -1 : lGravado.AsInteger();
        TField *lIncidencia = d->FieldByName(S("INCIDENCIA_TRIBUTARIA"));
        TField *lMetodo = d->FieldByName(S("METODO_CREDITO"));
        const QString lEscrituracao =
            QStringLiteral("Tipo de escrituração inválida para o tipo de regime de apuração da empresa!");
        // Saved regime 3 accepts only position 0 in both columns: the exclusively non-cumulative
        // option and direct appropriation. Saved regime 1 accepts only position 1 of the first
        // column, the exclusively cumulative option. Null is tested separately because it could
        // otherwise be read as 0 and pass.
        if (lRegimeGravado == 3) {
            if (lIncidencia->AsInteger() != 0 || lIncidencia->IsNull())
                Recusar(lIncidencia, lEscrituracao);
            if (lMetodo->AsInteger() != 0 || lMetodo->IsNull())
                Recusar(lMetodo,
                        QStringLiteral("Tipo de método de crédito inválido para o tipo de regime de apuração da empresa!"));
        } else if (lRegimeGravado == 1 && (lIncidencia->IsNull() || lIncidencia->AsInteger() != 1)) {
            Recusar(lIncidencia, lEscrituracao);
        }
        // Refuses the options whose texts say they are still in development. These tests must come
        // before the block that clears the same columns, or they would find only nulls.
        if (lSimples) {
            if (!lIncidencia->IsNull() && lIncidencia->AsInteger() == 2)
                Recusar(lIncidencia,
                        QStringLiteral("Escrituração de operações com incidência nos regimes não-cumulativo e cumulativo "
                                       "Estão atualmente em desenvolvimento)!"),
                        true);
            if (!lMetodo->IsNull() && lMetodo->AsInteger() == 1)
                Recusar(lMetodo, QStringLiteral("Método de Rateio Proporcional (Receita Bruta) atualmente em Desenvolvimento)!"),
                        true);
            TField *lRegimeEsc = d->FieldByName(S("REGIME_ESCRITURACAO"));
            const int lCrt = d->FieldByName(S("CRT"))->AsInteger();
            // CRT positions 0 and 1, the two Simples Nacional entries, are exempt; positions 2 and
            // 3 may not use position 0, the consolidated cash option.
            if (lCrt != 0 && lCrt != 1 && !lRegimeEsc->IsNull() && lRegimeEsc->AsInteger() == 0)
                Recusar(lRegimeEsc, QStringLiteral("Escrituração consolidada(Registro F500) está atualmente em desenvolvimento!"),
                        true);
        }
    }
    // Runs whether or not FValidaSPED is set. These four columns are stored as null for regimes 2
    // and 4, whatever the user chose.
    if (lSimples) {
        for (const char *c : {"INCIDENCIA_TRIBUTARIA", "METODO_CREDITO", "REGIME_ESCRITURACAO", "TIPO_CONTRIBUICAO"})
            d->FieldByName(S(c))->Clear();
        TField *lGrupo = d->FieldByName(S("FK_PRODUTO_FISCAL_GRUPO"));
        TField *lCrt = d->FieldByName(S("CRT"));
        // Position 1 is the entry for exceeding the revenue sublimit. A row with another CRT, or
        // none, may not share its fiscal group with a different company on regime 2 or 4 that has
        // this entry. For example, CRT 0 here and CRT 1 in the other company stops the save.
        if (!lGrupo->IsNull() && (lCrt->IsNull() || lCrt->AsInteger() != 1)) {
            // One match is enough to refuse. The party's own ID is excluded so that a row saved
            // earlier does not conflict with itself.
            const Variant lOutra = ValorDaBase(
                DefTabela().DataBase,
                QStringLiteral("select first 1 F.FK_CADASTRO from CADASTRO_FISCAL F join CADASTRO C on C.ID = F.FK_CADASTRO\n"
                               "where F.FK_PRODUTO_FISCAL_GRUPO = :P1 and F.CRT = 1 and C.REGIME_APURACAO_ICMS in (2, 4)\n"
                               "  and F.FK_CADASTRO <> :P2"),
                {lGrupo->AsVariant(), Variant(lId)});
            if (!lOutra.IsNull() && !lOutra.IsEmpty())
                throw TExceptionValidacao(QStringLiteral(
                    "Existe outra empresa Simples Nacional com o mesmo Grupo Fiscal mas o CRT diferente!\r\nPara utilizar "
                    "o mesmo Grupo Fiscal o CRT deve ser o mesmo entre as empresas."));
        }
    }
}

// Compares this company with another one that already uses the chosen group: state, ICMS regime
// and activities must agree. Of several such companies only the one with the lowest FK_CADASTRO is
// looked at. A disagreement is reported by exception, which leaves through the field's change
// event.
void TCad_CadastroFiscal::ConferirGrupoFiscal()
{
    auto *lDono = dynamic_cast<TCad_Cadastro *>(Owner());
    if (!lDono || lDono->DtSet()->IsEmpty())
        return;
    TField *lGrupo = Campo(S("FK_PRODUTO_FISCAL_GRUPO"));
    const qint32 lId = lDono->Campo(S("ID"))->AsInteger();
    const Variant lOutra = ValorDaBase(
        DefTabela().DataBase,
        QStringLiteral("select first 1 FK_CADASTRO from CADASTRO_FISCAL where FK_PRODUTO_FISCAL_GRUPO = :P1 and "
                       "FK_CADASTRO <> :P2 order by FK_CADASTRO"),
        {lGrupo->AsVariant(), Variant(lId)});
    // If no other company uses the group, or no configuration is loaded to compare with, the group
    // is accepted as it is.
    if (lOutra.IsNull() || lOutra.IsEmpty() || !GSysCfg())
        return;
    TSysCfgEmpresa *lEmpresa = GSysCfg()->Empresa(lOutra.AsInteger());
    // Each billing address the owner holds must have a row and be in the other company's state. An
    // address without a row is refused just like one in a different state.
    for (auto *e : lDono->ComponentsOf<TCad_CadastroEnderecoFaturamento>())
        if (e->DtSet()->IsEmpty() || e->Campo(S("UF"))->AsString() != lEmpresa->UF) {
            // Cleared before the throw so that the refused group does not stay in the row; the
            // regime check below does the same.
            lGrupo->Clear();
            throw TExceptionValidacao(QStringLiteral("Não é possivel associar esse grupo fiscal, por que uma outra empresa "
                                                     "com estado diferente já está associado a ela!"));
        }
    if (int(lEmpresa->RegimeApuracaoICMS) != lDono->Campo(S("REGIME_APURACAO_ICMS"))->AsInteger()) {
        lGrupo->Clear();
        throw TExceptionValidacao(QStringLiteral("Não é possivel associar esse grupo fiscal, por que uma outra empresa, "
                                                 "com Regime de Apuracao de ICMS, diferente já está associado a ela!"));
    }
    // Uses the activity flags as they stand in the row now, saved or not. Here the group is kept,
    // so after the message the user can correct either the flags or the group.
    if (Ramos(DtSet()) != lEmpresa->RamoAtividade)
        throw TExceptionValidacao(QStringLiteral("Existe uma outra empresa com o mesmo Grupo Fiscal porem com outro Ramo "
                                                 "de Atividade, por favor confira os dados!"));
}

// Gives the same text for display and for editing, as the last parameter is ignored.
void TCad_CadastroFiscal::FieldGetText(TField *Sender, QString &Text, bool)
{
    // Emptied first, so a null or a value with no matching text shows as blank.
    Text.clear();
    if (Sender->IsNull())
        return;
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("DIREITO_CREDITO_IPI")) {
        // Only the first letter counts, in either case, so a stored s also shows as Sim.
        const QString v = Sender->AsString().left(1).toUpper();
        Text = v == QLatin1String("S") ? QStringLiteral("Sim") : v == QLatin1String("N") ? QStringLiteral("Não") : QString();
        return;
    }
    if (const auto t = TabelaSPED(n); !t.empty()) {
        Text = TabelasSPED::Texto(t, Sender->AsInteger());
        return;
    }
    const QStringList l = Tabelas().value(Sender->FieldName().toUpper());
    const int i = Sender->AsInteger();
    // A position outside the list shows blank: CRT has four entries, so 3 is the last one with a
    // text and 4 shows nothing. A column without a list gets an empty one and also ends here.
    if (i >= 0 && i < l.size())
        Text = l.at(i);
}

// The reverse of FieldGetText, so the text must match a list entry exactly, accents included.
void TCad_CadastroFiscal::FieldSetText(TField *Sender, const QString &Text)
{
    // Empty text stores null, which FieldGetText shows as blank again.
    if (Text.isEmpty()) {
        Sender->Clear();
        return;
    }
    const QString n = Sender->FieldName().toUpper();
    if (n == QLatin1String("DIREITO_CREDITO_IPI")) {
        // Any text other than these two leaves the stored flag unchanged.
        if (Text == QLatin1String("Sim"))
            Sender->SetAsString(S("S"));
        else if (Text == QStringLiteral("Não"))
            Sender->SetAsString(S("N"));
        return;
    }
    if (const auto t = TabelaSPED(n); !t.empty()) {
        // Nothing is stored for a text no row has.
        if (const int p = TabelasSPED::Posicao(t, Text); p >= 0)
            Sender->SetAsInteger(p);
        return;
    }
    // Stores the position of the text: choosing "3 - Regime Normal" for CRT saves 2.
    Sender->SetAsInteger(int(Tabelas().value(Sender->FieldName().toUpper()).indexOf(Text)));
}
