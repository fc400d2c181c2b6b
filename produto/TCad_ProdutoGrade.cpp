/*
 * Loads, edits and validates one PRODUTO_GRADE row. CreateBefore supplies the query and the
 * lookups; CreateAfter then hooks the dataset and field events. Edits arrive through
 * FieldOnChange, where a new NCM clears and rederives the no-similar, IPI and CEST classifications
 * and makes the fiscal children reload their defaults, and a new cost updates the owned value
 * rows. Posting goes through DataSetBeforePost, which fills missing numbers and refuses
 * inconsistent rows. The reactions to NCM, CEST, factor and cost, like the checks at posting, run
 * only while Navegando() is true.
 */
#include "produto/TCad_ProdutoGrade.h"

#include "Auxiliares.h"
#include "AuxiliaresCampo.h"
#include "TAbsDataBase.h"
#include "TAbsDtSet.h"
#include "TAbsQuery.h"
#include "TAbsTransaction.h"
#include "TAnalyticsSender.h"
#include "TDadosGerais.h"
#include "TFieldHelper.h"
#include "TPZ_Validacao.h"
#include "TPortaMensagem.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgGeral.h"
#include "consulta/bPZ_Consulta.h"
#include "consulta/bPZ_ConsultaComum.h"
#include "produto/TCad_Produto.h"
#include "produto/TCad_ProdutoFiscal.h"
#include "produto/TCad_ProdutoPreco.h"
#include "uT_TipoComumException.h"
#include "enums/TProdutoGradePeso.h"
#include "enums/TTipoLookup.h"

namespace {

using TFieldHelper::Recusar;

// What an untouched CNPJ mask leaves after trimming. The mask keeps its separators in the text, so
// a field with nothing typed is not an empty string and has to be compared with this too.
const QString kCnpjVazio = S(".   .   /    -");

// The cost centre's code: its account, a point and the item's code in two digits ("3.05").
const char *kCentroCusto =
    "cast(FK_CAD_CONTAS as varchar(10)) || '.' || iif(CODIGO < 10, '0', '') || cast(CODIGO as varchar(10))";

TSysCfgGeral *Geral()
{
    // Null until the settings are loaded. Callers must test it; DataSetBeforePost then skips the
    // rules that depend on configuration rather than refusing the row.
    return GSysCfg() && GSysCfg()->Carregado ? GSysCfg()->Geral() : nullptr;
}

}  // namespace

void TCad_ProdutoGrade::CreateBefore()
{
    TBaseSistema::CreateBefore();
    SetPrimaryKeys({S("ID")});
    DefTabela().TableName = S("PRODUTO_GRADE");
    DefTabela().Generator = S("GEN_PRODUTO_GRADE");
    DefTabela().GeneratorField = S("ID");
    // Left joins keep the grade even when a reference is empty. Two columns hide values on
    // purpose: LKP_CF stays null unless the classification has exactly 8 characters, and the cost
    // centre columns stay null when the item has STATUS 1, although the key remains in the row.
    DefTabela().SQL_Select =
        S("select GR.*, UN.SIGLA LKP_UNIDADE, UN2.SIGLA LKP_UNIDADE_2,\r"
          "  cast(SG.ID || ' - ' || SG.DESCRICAO as varchar(80)) LKP_SUBGRUPO,\r"
          "  cast(SG.FK_PRODUTO_GRUPO as varchar(80)) CODGRUPO,\r"
          "  cast(G.ID || ' - ' || G.DESCRICAO as varchar(80)) LKP_GRUPO,\r"
          "  cast(SG.DESCRICAO || ' -> ' || G.DESCRICAO as varchar(100)) LKP_DEPTO_GRUPO_SUBGRUPO,\r"
          "  M.DESCRICAO LKP_PRODUTO_MARCA, CF.CODIGO LKP_CF_COD,\r"
          "  case when char_length(CF.CLASSIFICACAO) = 8 then CF.CLASSIFICACAO end LKP_CF,\r"
          "  CI.DESCRICAO LKP_CLASS_IPI_DESC, CE.CODIGO LKP_CEST_COD,\r"
          "  cast(substring(CE.DESCRICAO from 1 for 200) as varchar(200)) LKP_CEST, U.NOME LKP_USUARIO,\r"
          "  cast(CS.DESCRICAO as blob sub_type text) LKP_CLASSIFICACAO_SEM_SIMILAR, PC.DESCRICAO LKP_PRODUTO_COLECAO,\r"
          "  cast(CC.ID || '.' || iif(CCI.CODIGO < 10, '0', '') || CCI.CODIGO as varchar(30)) LKP_CAD_CONTAS_ITEM_CODIGO,\r"
          "  cast(CCI.NOME as varchar(30)) LKP_CAD_CONTAS_ITEM_NOME\r"
          "from PRODUTO_GRADE GR\r"
          "left join PRODUTO_UNIDADE UN on (UN.ID = GR.FK_PRODUTO_UNIDADE)\r"
          "left join PRODUTO_UNIDADE UN2 on (UN2.ID = GR.FK_PRODUTO_UNIDADE_2)\r"
          "left join PRODUTO_SUBGRUPO SG on (SG.ID = GR.FK_PRODUTO_SUBGRUPO)\r"
          "left join PRODUTO_GRUPO G on (G.ID = SG.FK_PRODUTO_GRUPO)\r"
          "left join PRODUTO_MARCA M on (M.ID = GR.FK_PRODUTO_MARCA)\r"
          "left join CLASSIFICACAO_FISCAL CF on (CF.ID = GR.FK_CLASSIFICACAO_FISCAL)\r"
          "left join CLASSIFICACAO_FISCAL_IPI CI on (CI.ID = GR.FK_CLASSIFICACAO_IPI)\r"
          "left join CEST CE on (CE.ID = GR.FK_CEST)\r"
          "left join CLASSIFICACAO_SEM_SIMILAR CS on (CS.ID = GR.FK_CLASSIFICACAO_SEM_SIMILAR)\r"
          "left join PRODUTO_COLECAO PC on (PC.ID = GR.FK_PRODUTO_COLECAO)\r"
          "left join SYS_USUARIO U on (U.ID = GR.FK_USUARIO_DIGITACAO)\r"
          "left join CAD_CONTAS_ITEM CCI on (CCI.ID = GR.FK_CENTRO_CUSTO and coalesce(CCI.STATUS, 0) <> 1)\r"
          "left join CAD_CONTAS CC on (CC.ID = CCI.FK_CAD_CONTAS)\r"
          "where GR.ID = :ID\r"
          "order by GR.ID");
    // Most references are registered in both directions: one entry finds the text from the key,
    // its mirror finds the key from the text. Both must name the same pair of fields, or typing a
    // text would leave the key behind.
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE"), S("LKP_UNIDADE"), ftString, 6, {}, true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_UNIDADE"), S("FK_PRODUTO_UNIDADE"), ftInteger, 0, {}, true);
    AddLookup(S("PRODUTO_UNIDADE"), S("ID"), S("SIGLA"), S("FK_PRODUTO_UNIDADE_2"), S("LKP_UNIDADE_2"), ftString, 6, {},
              true);
    AddLookup(S("PRODUTO_UNIDADE"), S("SIGLA"), S("ID"), S("LKP_UNIDADE_2"), S("FK_PRODUTO_UNIDADE_2"), ftInteger, 0, {},
              true);
    AddLookup(S("PRODUTO_MARCA"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_MARCA"), S("LKP_PRODUTO_MARCA"), ftString, 50, {},
              true);
    AddLookup(S("PRODUTO_MARCA"), S("DESCRICAO"), S("ID"), S("LKP_PRODUTO_MARCA"), S("FK_PRODUTO_MARCA"), ftInteger, 0,
              {}, true);
    // The same 8-character condition as LKP_CF in the select, used in both directions so that a
    // shorter, partial classification can be neither shown nor chosen.
    const QString lNcm = S("char_length(CLASSIFICACAO) = 8");
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("ID"), S("CLASSIFICACAO"), S("FK_CLASSIFICACAO_FISCAL"), S("LKP_CF"), ftString,
              8, lNcm, true);
    AddLookup(S("CLASSIFICACAO_FISCAL"), S("CLASSIFICACAO"), S("ID"), S("LKP_CF"), S("FK_CLASSIFICACAO_FISCAL"),
              ftInteger, 0, lNcm, true);
    AddLookup(S("CLASSIFICACAO_FISCAL_IPI"), S("ID"), S("DESCRICAO"), S("FK_CLASSIFICACAO_IPI"), S("LKP_CLASS_IPI_DESC"),
              ftString, 50);
    AddLookup(S("CEST"), S("ID"), S("CODIGO"), S("FK_CEST"), S("LKP_CEST_COD"), ftString, 9, {}, true);
    AddLookup(S("CEST"), S("CODIGO"), S("ID"), S("LKP_CEST_COD"), S("FK_CEST"), ftInteger, 0, {}, true);
    AddLookup(S("CEST"), S("ID"), S("cast(substring(DESCRICAO from 1 for 200) as varchar(200))"), S("FK_CEST"),
              S("LKP_CEST"), ftString, 200);
    AddLookup(S("PRODUTO_COLECAO"), S("ID"), S("DESCRICAO"), S("FK_PRODUTO_COLECAO"), S("LKP_PRODUTO_COLECAO"), ftString,
              80, {}, true);
    AddLookup(S("PRODUTO_COLECAO"), S("DESCRICAO"), S("ID"), S("LKP_PRODUTO_COLECAO"), S("FK_PRODUTO_COLECAO"), ftInteger,
              0, {}, true);
    // Matches the join in the select, where a null STATUS also counts as active. If the two
    // conditions differed, a cost centre could appear on loading and vanish on lookup, or the
    // reverse.
    const QString lAtivo = S("coalesce(STATUS, 0) <> 1");
    // The expression has to yield the same text as the select's LKP_CAD_CONTAS_ITEM_CODIGO,
    // because the mirrored lookup below searches by it: account 3 with item 5 is "3.05", with item
    // 12 it is "3.12".
    AddLookup(S("CAD_CONTAS_ITEM"), S("ID"), S(kCentroCusto), S("FK_CENTRO_CUSTO"), S("LKP_CAD_CONTAS_ITEM_CODIGO"),
              ftString, 30, lAtivo, true);
    AddLookup(S("CAD_CONTAS_ITEM"), S(kCentroCusto), S("ID"), S("LKP_CAD_CONTAS_ITEM_CODIGO"), S("FK_CENTRO_CUSTO"),
              ftInteger, 0, lAtivo, true);
    AddLookup(S("CAD_CONTAS_ITEM"), S("ID"), S("NOME"), S("FK_CENTRO_CUSTO"), S("LKP_CAD_CONTAS_ITEM_NOME"), ftString, 30,
              lAtivo, false, TpLk_CentroCusto);
}

void TCad_ProdutoGrade::CreateAfter()
{
    TBaseSistema::CreateAfter();
    DtSet()->OnNewRecord = [this](TDataSet *d) { DataSetNewRecord(d); };
    DtSet()->BeforePost = [this](TDataSet *d) { DataSetBeforePost(d); };
    // These columns store codes but show texts. Both handlers are needed on each: one turns the
    // code into text for display, the other turns the chosen text back into the code.
    for (const char *c : {"STATUS", "STATUS_MOBILE", "TIPO", "IND_ESCALA_TIPO", "SITE_UTILIZA", "CONTROLA_LOTE_SERIE",
                          "VALIDADE_TIPO", "PRODUCAO_STATUS", "FATOR_CONVERSAO_TIPO"}) {
        TField *f = Campo(S(c));
        f->OnGetText = [](TField *Sender, QString &Text, bool) { TCad_Produto::TextoDoCodigo(Sender, Text); };
        f->OnSetText = [](TField *Sender, const QString &Text) { TCad_Produto::CodigoDoTexto(Sender, Text); };
    }
    Campo(S("IND_ESCALA_CNPJ"))->SetEditMask(S("!AA.AAA.AAA/AAAA-AA;1; "));
    // Each name here has its branch in FieldOnChange, so a field added to one place needs the
    // other as well.
    for (const char *c : {"ID", "FK_CLASSIFICACAO_FISCAL", "CUSTO", "LKP_CEST", "FATOR_CONVERSAO", "IND_ESCALA_CNPJ"})
        Campo(S(c))->OnChange = [this](TField *f) { FieldOnChange(f); };
}

bool TCad_ProdutoGrade::Navegando() const
{
    // Separates an operator working on the row from the dataset's other states, in which derived
    // values and checks must not interfere.
    return DtSet()->Status() == DtSetSt_Browsing;
}

// Defaults for a new grade, chosen to agree with DataSetBeforePost. Unit, subgroup and brand start
// empty, and the unit must be filled before the row can be posted.
void TCad_ProdutoGrade::DataSetNewRecord(TDataSet *d)
{
    const auto Texto = [d](const char *c, const char *v) { d->FieldByName(S(c))->SetAsString(S(v)); };
    const auto Numero = [d](const char *c, int v) { d->FieldByName(S(c))->SetAsInteger(v); };
    for (const char *c : {"FK_PRODUTO_UNIDADE", "FK_PRODUTO_SUBGRUPO", "FK_PRODUTO_MARCA"})
        d->FieldByName(S(c))->Clear();
    Numero("PESO_BRUTO", 0);
    Numero("PESO_LIQUIDO", 0);
    Numero("STATUS", 0);
    Numero("STATUS_MOBILE", 0);
    // Neutral factor; FieldOnChange also brings an empty or zero factor back to 1.
    Numero("FATOR_CONVERSAO", 1);
    Texto("CHK_ATUALIZA_PRECO", "S");
    Texto("SITE_UTILIZA", "N");
    Texto("CONTROLA_LOTE_SERIE", "S");
    // Type 2 is the one DataSetBeforePost accepts without a number of days, so a new row is not
    // held up by VALIDADE_DIAS.
    Numero("VALIDADE_TIPO", 2);
    Texto("IMPRIME_COZINHA", "S");
    if (DadosGerais && DadosGerais->UsuarioAtual() && DadosGerais->UsuarioAtual()->ID > 0)
        Numero("FK_USUARIO_DIGITACAO", DadosGerais->UsuarioAtual()->ID);
    // The time comes from the database connection, not directly from the workstation's clock.
    d->FieldByName(S("DATA_HORA_DIGITACAO"))->SetAsDateTime(DefTabela().DataBase->GetDateTime());
    // An industry that neither retails nor wholesales makes finished goods.
    bool lSoIndustria = false;
    if (DadosGerais && DadosGerais->EmpresaID() > 0) {
        // Three columns are read in one lookup, in the order in which they are tested below.
        const std::vector<Variant> v = DefTabela().DataBase->GetLookup(
            Variant(DadosGerais->EmpresaID()), S("FK_CADASTRO"), S("CADASTRO_FISCAL"),
            QStringList{S("CHK_INDUSTRIAL"), S("CHK_VAREJO"), S("CHK_ATACADO")}, {}, Transaction(), false);
        // The size is tested before indexing, since a company without a fiscal record may not give
        // three values. Flags S, N, N give true; S, S, N give false. An empty retail or wholesale
        // flag counts as not set.
        lSoIndustria = v.size() == 3 && VarToStr(v[0]) == S("S") && VarToStr(v[1]) != S("S") && VarToStr(v[2]) != S("S");
    }
    // With no current company the flag is still false and the type is 14.
    Numero("TIPO", lSoIndustria ? 16 : 14);
}

qint32 TCad_ProdutoGrade::Contar(const QString &pTabela, qint32 pNcm)
{
    // The IPI classes name the NCM column in full.
    const QString lChave = pTabela == QLatin1String("CLASSIFICACAO_FISCAL_IPI") ? S("FK_CLASSIFICACAO_FISCAL")
                                                                                 : S("FK_CLASSIFICACAO");
    // Counts the rows of the table linked to the NCM. The count decides whether the callers clear,
    // fill or ask.
    return DefTabela().DataBase->GetLookup(Variant(pNcm), lChave, pTabela, S("count(*)"), {}, Transaction(), false)
        .AsInteger();
}

void TCad_ProdutoGrade::SetClassificacaoSemSimilar()
{
    const qint32 lNcm = Campo(S("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    TField *f = Campo(S("FK_CLASSIFICACAO_SEM_SIMILAR"));
    // Only asks whether any active row exists for this NCM; the row to use is determined further
    // down.
    const Variant lAtiva = DefTabela().DataBase->GetLookup(Variant(lNcm), S("FK_CLASSIFICACAO"),
                                                           S("CLASSIFICACAO_SEM_SIMILAR"), S("ID"), S("STATUS = 0"),
                                                           Transaction(), false);
    if (lAtiva.IsNull()) {
        f->Clear();
        return;
    }
    // Reached only when at least one active row exists, so an NCM without one never gets as far as
    // this consultation.
    f->SetAsInteger(TPZ_ConsultaComum::ClassificacaoFiscalSemSimilarNasc(lNcm));
}

void TCad_ProdutoGrade::SetClassificacaoIPI()
{
    const qint32 lNcm = Campo(S("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    // The count picks the path: 1 fills the field silently, 2 or more opens the choice, 0 leaves
    // the field as it is. In that last case it is FieldOnChange's earlier Clear that removes the
    // class of the previous NCM.
    const qint32 lLinhas = Contar(S("CLASSIFICACAO_FISCAL_IPI"), lNcm);
    TField *f = Campo(S("FK_CLASSIFICACAO_IPI"));
    const QString lAviso = S("Selecione um IPI de classificação Fiscal!");
    if (lLinhas == 1) {
        const Variant v = DefTabela().DataBase->GetLookup(Variant(lNcm), S("FK_CLASSIFICACAO_FISCAL"),
                                                          S("CLASSIFICACAO_FISCAL_IPI"), S("ID"), {}, Transaction(), false);
        // A key of 0 is not a usable class, so the operator is warned and the field is left alone.
        if (v.AsInteger() == 0)
            TPortaMensagem::Avisar(lAviso);
        else
            f->SetAsInteger(v.AsInteger());
        return;
    }
    if (lLinhas < 2)
        return;
    // The only way out is a choice greater than 0. Closing the lookup without choosing brings the
    // warning and opens it again.
    for (;;) {
        const qint32 lEscolha = TPZ_Consulta::ClassificacaoFiscalIpi(lNcm);
        if (lEscolha > 0) {
            f->SetAsInteger(lEscolha);
            return;
        }
        TPortaMensagem::Avisar(lAviso);
    }
}

void TCad_ProdutoGrade::SetClassificacaoCest()
{
    const qint32 lNcm = Campo(S("FK_CLASSIFICACAO_FISCAL"))->AsInteger();
    // Type 1 takes no CEST, whatever the NCM; DataSetBeforePost likewise excuses it from having an
    // NCM. The type is tested first, which spares the count query.
    if (Campo(S("TIPO"))->AsInteger() == 1 || Contar(S("CLASSIFICACAO_FISCAL_CEST"), lNcm) == 0) {
        Campo(S("LKP_CEST_COD"))->Clear();
        return;
    }
    // The grade's key and description go along as a caption, for example "12 - Camiseta". The
    // answer is the CEST's code, not its key, so it is written to LKP_CEST_COD and the mirrored
    // lookup finds FK_CEST.
    const QString lCodigo =
        TPZ_Consulta::CEST(lNcm, Campo(S("ID"))->AsString() + S(" - ") + Campo(S("DESCRICAO"))->AsString());
    if (lCodigo.isEmpty())
        Campo(S("LKP_CEST_COD"))->Clear();
    else
        Campo(S("LKP_CEST_COD"))->SetAsString(lCodigo);
}

void TCad_ProdutoGrade::FieldOnChange(TField *Sender)
{
    TBaseSistema::FieldOnChange(Sender);
    const QString lNome = Sender->FieldName().toUpper();
    if (lNome == S("ID")) {
        // Suggests a reference from the key: ID 123 gives "123G". A reference already typed is
        // kept. This runs before the Navegando() test, so it also applies when the key is assigned
        // in another state.
        if (!Sender->IsNull() && Sender->AsInteger() != 0 && Vazio(Campo(S("REFERENCIA"))))
            Campo(S("REFERENCIA"))->SetAsString(Sender->AsString() + S("G"));
        return;
    }
    if (lNome == S("IND_ESCALA_CNPJ")) {
        const QString lCnpj = Sender->AsString();
        // An empty field and an untouched mask both pass, because the CNPJ is optional here;
        // DataSetBeforePost demands it when IND_ESCALA_TIPO is 1.
        if (!Sender->IsNull() && !lCnpj.trimmed().isEmpty() && lCnpj.trimmed() != kCnpjVazio &&
            !TPZ_Validacao::CNPJ_CPF_Valido(lCnpj))
            Recusar(Sender, S("CNPJ Inválido"));
        return;
    }
    if (!Navegando())
        return;
    if (lNome == S("FK_CLASSIFICACAO_FISCAL")) {
        // All three depend on the NCM and are emptied before anything is looked up, so nothing
        // from the previous NCM survives when the new one has no match or was itself cleared.
        for (const char *c : {"FK_CLASSIFICACAO_IPI", "FK_CLASSIFICACAO_SEM_SIMILAR", "FK_CEST"})
            Campo(S(c))->Clear();
        // The handler replaced the default one, which refreshes the NCM lookups.
        DtSet()->FieldOnChangeDefault(Sender);
        if (!Sender->IsNull()) {
            SetClassificacaoSemSimilar();
            SetClassificacaoIPI();
            SetClassificacaoCest();
        }
        // Outside the null test above: the fiscal children reload their defaults when the NCM is
        // cleared too, and after the grade's own classifications are settled.
        for (TCad_ProdutoGradeFiscal *lFiscal : ComponentsOf<TCad_ProdutoGradeFiscal>())
            lFiscal->LoadValoresDefault();
    } else if (lNome == S("LKP_CEST")) {
        // Clearing FK_CEST below may empty this text and bring the handler back here; the null
        // test ends that second pass without a warning.
        if (Sender->IsNull())
            return;
        // A CEST is accepted only if a row links it to the current NCM. Knowing the code is not
        // enough, since the CEST lookup itself does not filter by NCM.
        const Variant lLigado = DefTabela().DataBase->GetLookup(
            Variant(Campo(S("FK_CEST"))->AsInteger()), S("FK_CEST"), S("CLASSIFICACAO_FISCAL_CEST"), S("ID"),
            S("FK_CLASSIFICACAO = %1").arg(Campo(S("FK_CLASSIFICACAO_FISCAL"))->AsInteger()), Transaction(), false);
        if (lLigado.IsNull()) {
            Campo(S("FK_CEST"))->Clear();
            Campo(S("LKP_CEST_COD"))->FocusControl();
            TPortaMensagem::Avisar(S("Esse CEST não pertence à classificação fiscal selecionada!"));
        }
    } else if (lNome == S("FATOR_CONVERSAO")) {
        // Zero is no usable factor. The replacement value 1 fails this test, so a change event
        // raised by the assignment does not assign again.
        if (Sender->IsNull() || Sender->AsFloat() == 0)
            Sender->SetAsInteger(1);
    } else if (lNome == S("CUSTO")) {
        // The value rows depend on the grade's cost, so every owned set is told to recalculate.
        for (TCad_ProdutoGradeValor *lValor : ComponentsOf<TCad_ProdutoGradeValor>())
            lValor->AtualizaValores();
    }
}

void TCad_ProdutoGrade::DataSetBeforePost(TDataSet *d)
{
    // Deletions and posts made outside normal editing skip both the defaults and the checks.
    if (!Navegando() || DtSet()->RegStatus() == RegSt_Deleting)
        return;
    const auto F = [d](const char *c) { return d->FieldByName(S(c)); };
    TAbsDataBase *b = DefTabela().DataBase;
    // Nulls become 0 before the comparison, so an empty minimum is stored as "no minimum"; the
    // quantity below follows the same pattern.
    if (F("VALOR_MINIMO_VENDA")->IsNull())
        F("VALOR_MINIMO_VENDA")->SetAsInteger(0);
    if (F("VALOR_MINIMO_VENDA")->AsFloat() < 0)
        Recusar(F("VALOR_MINIMO_VENDA"), S("Valor Mínimo de Venda não pode ser negativo !"));
    if (F("QTDE_MINIMA_VENDA")->IsNull())
        F("QTDE_MINIMA_VENDA")->SetAsInteger(0);
    if (F("QTDE_MINIMA_VENDA")->AsFloat() < 0)
        Recusar(F("QTDE_MINIMA_VENDA"), S("Quantidade Mínima de Venda não pode ser negativa !"));
    if (F("CUBAGEM")->AsFloat() < 0)
        Recusar(F("CUBAGEM"), S("Cubagem não pode ser negativa !"));
    if (F("EMBALAGEM_QUANT_ITENS")->IsNull())
        throw TExceptionValidacao(S("Embalagem inválida!"));
    // An inactive grade cannot stay active on mobile: STATUS 1 with STATUS_MOBILE 0 is posted as 1
    // and 1. Reactivating the grade does not undo this.
    if (F("STATUS")->AsInteger() == 1 && F("STATUS_MOBILE")->AsInteger() == 0)
        F("STATUS_MOBILE")->SetAsInteger(1);
    TField *lReferencia = F("REFERENCIA");
    if (!Vazio(lReferencia)) {
        // A reference must be unique across two tables, grades and products. The grade's own ID is
        // left out of the first search, otherwise saving an existing grade again would clash with
        // itself; an empty reference is not checked.
        const Variant lRef(lReferencia->AsString());
        if (!b->GetLookup(lRef, S("REFERENCIA"), S("PRODUTO_GRADE"), S("ID"),
                          S("ID <> %1").arg(F("ID")->AsInteger()), Transaction(), false)
                 .IsNull() ||
            !b->GetLookup(lRef, S("REFERENCIA"), S("PRODUTO"), S("ID"), {}, Transaction(), false).IsNull())
            Recusar(lReferencia, S("Referencia já cadastrada!"));
    }
    TSysCfgGeral *g = Geral();
    // The weight is required only when the grade is used on the site, the settings take weights
    // from the grade, and no template is linked. Zero, the default of a new row, is refused in
    // that case.
    if (F("SITE_UTILIZA")->AsString() == S("S") && g && g->GradeInserePesoPor == TPrgPs_Grade &&
        F("PESO_BRUTO")->AsFloat() <= 0 && F("FK_PRODUTO_GRADE_TEMPLATE")->AsInteger() <= 0)
        Recusar(F("PESO_BRUTO"), S("Por favor, informe Peso Bruto maior que zero !"));
    if (Vazio(F("DESCRICAO")))
        Recusar(F("DESCRICAO"), S("O campo Descrição não pode estar em branco !"));
    if (F("VALIDADE_DIAS")->IsNull())
        F("VALIDADE_DIAS")->SetAsInteger(0);
    // For example, type 1 with 0 days is refused and type 1 with 30 days passes, while type 2
    // passes with 0. The null was turned into 0 just above.
    if (F("VALIDADE_TIPO")->AsInteger() != 2 && F("VALIDADE_DIAS")->AsInteger() < 1)
        Recusar(F("VALIDADE_DIAS"), S("O campo \"Validade Dias\" deve ser maior do que zero quando o tipo\r"
                                      "de validade for Garantia ou Validade!"));
    // One enabled invoice model is enough to make the NCM mandatory; without loaded settings or
    // fiscal settings it stays optional.
    const bool lEmiteNota = g && g->Fiscal() &&
                            (g->Fiscal()->NotaFiscalModeloA1 || g->Fiscal()->NotaFiscalModelo55 ||
                             g->Fiscal()->NotaFiscalConsumidor65);
    // Tests the looked-up text, not the key, so a key whose classification does not have 8
    // characters is refused as well.
    if (lEmiteNota && F("TIPO")->AsInteger() != 1 && F("LKP_CF")->IsNull())
        Recusar(F("LKP_CF"), S("A Classificação Fiscal não pode estar em branco!"));
    if (F("IND_ESCALA_TIPO")->AsInteger() == 1) {
        const QString lCnpj = F("IND_ESCALA_CNPJ")->AsString().trimmed();
        // Nothing typed can take three forms: an empty text, the blank CNPJ mask, or the shorter
        // blank mask without the slash. Only presence is tested here; the number itself is checked
        // by FieldOnChange.
        if (lCnpj.isEmpty() || lCnpj == kCnpjVazio || lCnpj == S(".   .   -"))
            throw TExceptionValidacao(S("Por favor preencha o CNPJ do fabricante!"));
    }
    if (F("LKP_UNIDADE")->IsNull())
        Recusar(F("LKP_UNIDADE"), S("Campo unidade não pode estar vazio!"));
    // Placed after the checks, so a row stopped by an exception is not counted, and edits to
    // existing grades send no event.
    if (d->State() == dsInsert)
        TAnalyticsSender::SendEvento(S("novo_produto_grade"));
}
