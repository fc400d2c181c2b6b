/*
 * Builds lookup searches from plain data and runs them: a Definicao with its columns and filter
 * options is copied into a TConsultaGenerica, executed, and the chosen row's key comes back as a
 * Variant. Registro and Configuracao are fixed shapes laid over Executar, which in turn relies on
 * Preencher. The rest mostly returns SQL text, either whole statements or conditions, and holds no
 * state. A condition works only with a statement that declares the table aliases it mentions, so
 * aliases on both sides have to change together.
 */
#include "consulta/uT_ConsultaCatalogo.h"

#include <iterator>

#include "Auxiliares.h"
#include "StrUtils.h"
#include "TAbsTransaction.h"
#include "TBaseDadosPadrao.h"
#include "TPZ_DataBase.h"

#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"
#include "enums/TNumericoFiltro.h"

namespace ConsultaCatalogo {

// Appends to the options already in c, in list order, so a caller can add a shared list such as
// FiltrosProdutoKit to a search that already has options.
void AddFiltros(TConsultaGenerica &c, std::initializer_list<Filtro> pFiltros)
{
    for (const Filtro &f : pFiltros)
        c.AddFiltro(f.Descricao, f.Field, f.FieldSQL, f.Tipo, f.Mascara);
}

// The texts of the definition are overwritten but columns and options are appended. Filling the
// same c twice would therefore replace the statement and list each column twice.
void Preencher(TConsultaGenerica &c, const Definicao &d, std::initializer_list<Coluna> pColunas,
               std::initializer_list<Filtro> pFiltros)
{
    c.vDefinicao.FormCaption = d.Titulo;
    c.vDefinicao.SQLSelect = d.Select;
    c.vDefinicao.SQLFiltro = d.Filtro;
    c.vDefinicao.SQLOrdem = d.Ordem;
    c.vDefinicao.FieldResult = d.Chave;
    c.vDefinicao.SQLAgrupamento = d.Agrupamento;
    c.vDefinicao.Tabela = d.Tabela;
    for (const Coluna &k : pColunas)
        c.AddColuna(k.Caption, k.Field, k.Width);
    AddFiltros(c, pFiltros);
}

// The search object lives only for this call. The result is an empty Variant when the operator
// leaves without choosing or when there is no row to read.
Variant Executar(const Definicao &d, std::initializer_list<Coluna> pColunas, std::initializer_list<Filtro> pFiltros,
                 bool pAutomatico, TAbsTransaction *pTrans)
{
    TConsultaGenerica c;
    Preencher(c, d, pColunas, pFiltros);
    // The flag is only ever switched on here; otherwise the search keeps its own default.
    if (pAutomatico)
        c.SetConsultaAutomatico(true);
    // A transaction of another database (the vendor's model) searches that database.
    if (pTrans && pTrans->AbsDataBase() && pTrans->AbsDataBase() != TBaseDadosPadrao::BD())
        c.SetBaseDados(pTrans->AbsDataBase());
    return c.Execute(pTrans);
}

// pDescricao and pCodigo are SQL expressions, not values to search for: they become the FieldSQL
// of the two options. A statement with joins can pass a qualified name such as "Cad.ID" while the
// result columns stay ID and DESCRICAO, which the statement must therefore return under those
// names.
Variant Registro(const Definicao &d, const QString &pDescricao, const QString &pCodigo, bool pAutomatico,
                 TAbsTransaction *pTrans)
{
    return Executar(d, {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                    {{"Descrição", "DESCRICAO", pDescricao, TpFltr_Texto}, {"Código", "ID", pCodigo, TpFltr_Inteiro}},
                    pAutomatico, pTrans);
}

// Both options filter on the bare names DESCRICAO and ID, so the statement must not join a table
// that makes either of them ambiguous.
Variant Configuracao(const Definicao &d, TAbsTransaction *pTrans)
{
    return Executar(d, {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 450}},
                    {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"ID", "ID", "ID", TpFltr_Inteiro}}, false,
                    pTrans);
}

// Keeps two cases apart that a plain conversion could merge: no row chosen gives an empty text, a
// chosen row with a Null key gives "0". Callers can test for the empty text to know that the
// operator gave up.
QString TextoOuZero(const Variant &v)
{
    if (v.IsEmpty())
        return QString();
    if (v.IsNull())
        return QStringLiteral("0");
    return v.AsString();
}

// Puts a CR between lines and none at the end, so {"a", "b"} gives "a", CR, "b". The CR also
// serves as the blank between SQL words. In the lists passed here, two string literals with no
// comma between them form one line and get no CR, so they need a blank of their own.
QString Linhas(std::initializer_list<QString> pLinhas)
{
    QString r;
    // A flag rather than a test for empty r, so that an empty first line still gets its CR.
    bool lPrimeira = true;
    for (const QString &l : pLinhas) {
        if (!lPrimeira)
            r += CR;
        r += l;
        lPrimeira = false;
    }
    return r;
}

// The text is returned untrimmed when it has content; trimming serves the test only.
QString SeNaoBranco(const QString &pWhere)
{
    return pWhere.trimmed().isEmpty() ? QString() : pWhere;
}

QString TituloOu(const QString &pTitulo, const QString &pPadrao)
{
    return pTitulo.trimmed().isEmpty() ? pPadrao : pTitulo;
}

// The items of invoices with their product, code and tax texts.
QString SelectNotaFiscalItem()
{
    // The surcharge enters the IPI base before the percentage: 3 units at 10.00 with a surcharge
    // of 2.00 and 5 percent give (30.00 + 2.00) * 5 / 100 = 1.60. An item's own description wins
    // over the product's. The left joins keep items that lack a code or text, and a bar code shows
    // only when it belongs to the item's product.
    return Linhas({"select NtIt.*,",
                     "  cast((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) as d_monetario) TOTAL_ITEM,",
                     "  (cast(((cast((NtIt.VALOR_UNITARIO * NtIt.QUANTIDADE) as d_monetario) + NtIt.ACRESCIMO_VALOR) * "
                     "NtIt.IPI_PERCENTUAL) as d_monetario) / 100) IPI_VALOR,",
                     "  (coalesce(ItDesc.DESCRICAO, Pr.DESCRICAO)) LKP_PRODUTO,", "  (PrCb.CODIGO_BARRA) LKP_CODIGO_BARRA,",
                     "  (StTr.CODIGO) LKP_SITUACAO_TRIB,", "  (CFOP.CFOP) LKP_CFOP,", "  Pr.FK_CLASSIFICACAO_FISCAL,",
                     "  (CF.CLASSIFICACAO) LKP_CLASSIFICACAO_FISCAL,", "  (OBS.DESCRICAO) LKP_OBSERVACAO",
                     "from NOTA_FISCAL_ITEM NtIt", "left join PRODUTO Pr on (NtIt.FK_PRODUTO = Pr.ID)",
                     "left join PRODUTO_CODIGO_BARRA PrCb on (NtIt.FK_CODIGO_BARRA = PrCb.ID) and (NtIt.FK_PRODUTO = "
                     "PrCb.FK_PRODUTO)",
                     "left join SITUACAO_TRIB StTr on (NtIt.FK_SITUACAO_TRIB = StTr.ID)",
                     "left join CFOP CFOP on (NtIt.FK_CFOP = CFOP.ID)", "left join OBSERVACAO OBS on (NtIt.FK_OBSERVACAO = OBS.ID)",
                     "left join ITEM_DESCRICAO ItDesc on (ItDesc.ID = NtIt.FK_ITEM_DESCRICAO)",
                     "left join CLASSIFICACAO_FISCAL CF on (CF.ID = Pr.FK_CLASSIFICACAO_FISCAL)"});
}

// Each customer's credit: change held at the till plus the credit account, when above zero.
// The order is the search's own (CAD.RAZAO_SOCIAL), so a column title can order it otherwise.
QString SelectClienteCredito()
{
    // Two sums are made per customer. Tr adds till entries and subtracts exits for payment kind 8
    // on orders of status 2 or 4; Cr does the same with credit account rows of origin 0. Because
    // of the having clause a negative account never reduces the till credit: till 50 - 20 = 30
    // with an account of -10 still shows 30, since Cr has no row and Coalesce makes it 0. The left
    // joins let a customer with just one of the two sums appear.
    return QStringLiteral("select CAD.ID, CAD.RAZAO_SOCIAL,") + CR +
        QStringLiteral(" (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0)) LKP_VALOR") + CR +
        QStringLiteral("from CADASTRO Cad") + CR + QStringLiteral("left join (select Ped.FK_CADASTRO LKP_CLIENTE,") + CR +
        QStringLiteral("  Sum(case when (Cx.ENTRADA_SAIDA = 1) then Cx.VALOR else (Cx.Valor * -1) end) VALOR") + CR +
        QStringLiteral(" from CAIXA_ITEM CX") + CR + QStringLiteral(" inner join PEDIDO Ped on (Ped.ID = CX.FK_PEDIDO)") +
        CR + QStringLiteral(" inner join TIPO_PAGAMENTO Tp on(Tp.ID = CX.FK_TIPO_PAGAMENTO)") + CR +
        QStringLiteral(" where (Tp.TIPO = 8) and (Ped.STATUS in (2, 4))") + CR +
        QStringLiteral(" Group By 1) Tr on (Tr.LKP_CLIENTE = Cad.ID)") + CR +
        QStringLiteral("left join (select Cad2.ID LKP_CLIENTE2,") + CR +
        QStringLiteral("  Sum(case when (Ct.TIPO = 0) then Ct.VALOR else (Ct.VALOR * -1) end) VALOR") + CR +
        QStringLiteral(" from CONTA_CREDITO Ct") + CR +
        QStringLiteral(" inner join CADASTRO Cad2 on (Ct.FK_CADASTRO = Cad2.ID) and (Ct.ORIGEM = 0)") + CR +
        QStringLiteral(" Group By 1") + CR +
        QStringLiteral(" having Sum(case when (Ct.TIPO = 0) then Ct.VALOR else (Ct.VALOR * -1) end) > 0") + CR +
        QStringLiteral(" ) Cr on (Cr.LKP_CLIENTE2 = Cad.ID)") + CR +
        QStringLiteral("Where ( (Coalesce(Tr.VALOR,0) + Coalesce(Cr.VALOR,0))>0)");
}

// Only accounts that have items, each once.
QString SelectContas()
{
    // The inner join leaves out accounts without items and would repeat an account for each item
    // it has; distinct folds those repeats, which works because no item column is selected.
    return Linhas({"select distinct", "  CadCta.ID   CadCtaId,   CadCta.NOME CadCtaNome", "from CAD_CONTAS CadCta",
                   "inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)"});
}

// The zero is added only below 10: account 3 gives "3.09" for item 9, "3.12" for item 12 and
// "3.100" for item 100. The expression needs the aliases CadCta and CadCtaIt, and being separate
// it can be repeated in a condition or an order.
QString CodigoItemContas()
{
    return Linhas({"(case when (CadCtaIt.Codigo <10)", "then (CadCta.ID )||'.'|| '0'||(CadCtaIt.Codigo)",
                   "else (CadCta.ID ||'.'||CadCtaIt.Codigo)", "end)"});
}

// Gives one row per item, so an account's name recurs. Linhas adds no CR at its edges, hence the
// one written before it.
QString SelectContasItem()
{
    return QStringLiteral("select") + CR + CodigoItemContas() + QStringLiteral(" LKP_CODIGO_ITEM ,") + CR +
        Linhas({"  CadCta.ID   CadCtaId,CadCta.NOME CadCtaNome,", "  CadCtaIt.ID CadCtaItId, CadCtaIt.NOME CadCtaItNome",
                "from CAD_CONTAS CadCta", "inner join CAD_CONTAS_ITEM CadCtaIt on (CadCta.ID = CadCtaIt.FK_CAD_CONTAS)"});
}

// The shifts with the user who opened them and the terminal.
QString SelectCaixa()
{
    // Inner joins: a shift appears only when both its opening user and its terminal exist.
    return Linhas({"select", "  Cx.ID, Cx.ABERTURA_DATA_HORA, Cx.FECHAMENTO_DATA_HORA,", "  UsrAber.NOME UsrAberNome,",
                   "  Term.COD_TERMINAL", "from CAIXA Cx",
                   "inner join SYS_USUARIO UsrAber on (UsrAber.ID = Cx.FK_ABERTURA_USUARIO)",
                   "inner join TERMINAL    Term    on (Term.ID    = Cx.FK_TERMINAL)"});
}

// The agency with its digit has a name of its own: under the plain column's name
// the result held two AGENCIA columns and ordering by it was refused as ambiguous.
// Many banks' agencies have no digit: the number then shows alone, not as nothing.
QString SelectContaCorrente()
{
    // Joining '-' to a Null digit gives Null, which coalesce turns into an empty text: agency 1234
    // with digit 5 shows "1234-5", without a digit "1234". The same holds for the account number.
    // CC.* still brings the raw columns along.
    return QStringLiteral("select CC.*, (CC.NUMERO||coalesce('-'||CC.DIGITO_NUMERO, ''))NUMERO_CONTA, "
                          "(CC.AGENCIA||coalesce('-'||CC.DIGITO_AGENCIA, ''))LKP_AGENCIA    from CONTA_CORRENTE CC");
}

// Operations with a legal-basis text bound to a fiscal classification (Bl, BLD, BLDCF, CF).
QString SelectOperacaoComBaseLegalCF()
{
    // The whole chain must exist for an operation to appear. It can reach many classifications, so
    // distinct is needed to list it once; a condition on CF or BLDCF can narrow the list without
    // adding columns.
    return Linhas({"Select Distinct", "       OP.ID,", "       OP.DESCRICAO", "from OPERACAO_ST OP",
                   "inner join BASE_LEGAL               Bl      on (Bl.FK_OPERACAO = OP.ID)",
                   "inner join BASE_LEGAL_DESCRICAO     BLD     on (BLD.FK_BASE_LEGAL = BL.ID)",
                   "inner join BASE_LEGAL_DESCRICAO_CF  BLDCF   on (BLDCF.FK_BASE_LEGAL_DESCRICAO = BLD.ID)",
                   "inner join CLASSIFICACAO_FISCAL     CF      on (CF.ID = BLDCF.FK_CLASSIFICACAO_FISCAL)"});
}

QString SelectOperacaoComBaseLegal()
{
    // Distinct again, because an operation may have several legal bases. This list is wider than
    // the one above, as it asks for no text and no classification.
    return Linhas({"Select Distinct", "       OP.ID,", "       OP.DESCRICAO", "from OPERACAO_ST OP",
                   "inner join BASE_LEGAL  Bl  on (Bl.FK_OPERACAO = OP.ID)"});
}

QString SelectBaseLegal()
{
    // Every DESTINO other than 0 shows as INTERESTADUAL, and so does a Null, because a comparison
    // with Null falls to the else branch.
    return Linhas({"Select Bl.ID,", "       Bl.DESCRICAO,", "       (Op.DESCRICAO)OPERACAO,", "       (Case when DESTINO = 0",
                   "        Then 'INTERNO' ", "        Else 'INTERESTADUAL' End)Destino", "from BASE_LEGAL BL",
                   "inner join OPERACAO_ST Op on (Op.ID = Bl.FK_OPERACAO)"});
}

// The five groups of the IPI legal classification codes, by TIPO; any other TIPO shows empty.
QString SelectEnquadramentoIpi()
{
    // The position in this array is the TIPO value, so the order is part of the meaning: index 0
    // writes "when 0 then 'Imunidade'". A new group goes at the end and the loop's limit of 5 must
    // grow with it.
    static const char *const kGrupos[] = {"Imunidade", "Suspensão", "Isenção", "Redução", "Outros"};
    QString lGrupo = QStringLiteral("(case TIPO ");
    // The names hold accented letters, hence fromUtf8; QuotedStr makes each one an SQL text
    // literal.
    for (int i = 0; i < 5; ++i)
        lGrupo += QStringLiteral("when %1 then ").arg(i) + QuotedStr(QString::fromUtf8(kGrupos[i])) + QLatin1Char(' ');
    lGrupo += QStringLiteral("else '' end)GRUPO_CST,");
    return QStringLiteral("select CODIGO, ") + lGrupo +
        QStringLiteral("cast(substring(descricao from 1 for 200) as varchar(200))DESCRICAO from CODIGO_ENQUADRAMENTO_IPI");
}

QString SelectClassificacaoFiscalIpi()
{
    // The description is cut to 500 characters and keeps its column name, so columns and options
    // can still refer to DESCRICAO.
    return Linhas({"select", "  ID,", "  Cast(SUBSTRING(DESCRICAO FROM 1 FOR 500)as varchar(500))DESCRICAO,",
                   "  CST_IPI_ENTRADA ,", "  CST_IPI_SAIDA,", "  PERCENTUAL_IPI ", "from CLASSIFICACAO_FISCAL_IPI"});
}

QString SelectBaseLegalDescricao()
{
    return Linhas({"Select BLD.ID,", "       CAST(SUBSTRING(BLD.DESCRICAO from 1 for 200) as varchar(200))DESCRICAO,",
                   "       BLD.DATA_EFEITO,", "       BLD.REVOGADO", "from BASE_LEGAL_DESCRICAO BLD"});
}

QString SelectUsuarioFuncionario()
{
    // The left join keeps users without an employee record. No column of Cad is returned; the
    // alias is there for conditions and ordering.
    return Linhas({"select Usu.*", "from SYS_USUARIO Usu", "left join CADASTRO Cad on (Cad.ID = Usu.FK_FUNCIONARIO)"});
}

// A server belongs to a replication kind when its description begins with the
// kind's ordinal in brackets; the condition lives in the statement itself.
QString SelectServidorReplicador(int pTpReplicacao)
{
    // Kind 1 gives the pattern '[1]%', and the closing bracket keeps it from matching a
    // description that starts with "[10]". The last percent sign has no digit after it, so arg
    // leaves it in place as the wildcard of LIKE.
    return Linhas({"Select ID, DESCRICAO, IP, PORTA from REPLICADOR_SERVIDOR",
                   QStringLiteral("where DESCRICAO like '[%1]%'").arg(pTpReplicacao)});
}

QString SelectCartao()
{
    // The join returns no column but supplies FatPrazo, which FiltroCartao needs; a card without
    // terms is left out.
    return Linhas({"Select c.ID, c.DESCRICAO", " from CARTAO c",
                   " inner join fatura_prazo FatPrazo on (FatPrazo.ID = c.FK_FATURA_PRAZO)"});
}

// Active cards of kind 0 on terms of account kind 0 or 2.
QString FiltroCartao()
{
    // Each arg call fills the lowest place marker left, so the values go in reading order. The
    // brackets around the or keep it from loosening the status and kind tests.
    return QStringLiteral("c.STATUS=%1 and c.TIPO =%2").arg(0).arg(0) + CR +
        QStringLiteral(" and  (FatPrazo.TIPO_CONTA = %1 or  FatPrazo.TIPO_CONTA =%2)").arg(0).arg(2);
}

QString FiltroProdutoKit()
{
    // Both calls work on the same text, so the second exclusion joins the first. The alias PROD
    // must exist in the statement that receives it.
    QString f;
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PROD.TIPO"), 6.0, Diferente, true);
    TPZ_DataBase::FiltraNro(f, QStringLiteral("PROD.TIPO"), 16.0, Diferente, true);
    return f;
}

const std::initializer_list<Coluna> &ColunasProdutoKit()
{
    // The list is static because it is returned by reference: an initializer_list does not own a
    // copy of its items, and here the array behind it lasts as long as the static object does.
    static const std::initializer_list<Coluna> l = {{"Código Kit", "ID", 53},
                                                     {"Descrição Kit", "DESCRICAO", 260},
                                                     {"Cód. Produto Kit", "FK_PRODUTO", 83},
                                                     {"Descrição Produto Kit", "LKP_PRODUTO", 260}};
    return l;
}

const std::initializer_list<Filtro> &FiltrosProdutoKit()
{
    // Each option pairs the result field with its qualified SQL name. Descriptions exist in both
    // ProdKit and Prod, so the qualified form is what tells them apart.
    static const std::initializer_list<Filtro> l = {
        {"Código Kit", "ID", "ProdKit.ID", TpFltr_Inteiro, {}},
        {"Descrição Kit", "DESCRICAO", "ProdKit.DESCRICAO", TpFltr_Texto, {}},
        {"Código Prod. Kit", "FK_PRODUTO", "ProdKit.FK_PRODUTO", TpFltr_Inteiro, {}},
        {"Descrição Produto Kit", "LKP_PRODUTO", "Prod.DESCRICAO", TpFltr_Texto, {}},
        {"Código de Barras", "CODIGO_BARRA", "PCB.CODIGO_BARRA", TpFltr_Texto, {}}};
    return l;
}

QString SelectItensDaNota()
{
    // No column of NF is returned; its alias lets a condition pick the invoice. Without one, the
    // items of every invoice are listed.
    return Linhas({"select", "  NFI.ID,", "  NFI.SEQUENCIA,", "  Pro.DESCRICAO", "from NOTA_FISCAL NF",
                   "inner join NOTA_FISCAL_ITEM NFI on (NF .ID = NFI.FK_NOTA_FISCAL)",
                   "inner join PRODUTO          Pro on (Pro.ID = NFI.FK_PRODUTO)"});
}

QString SelectFornecedorPorProduto()
{
    // A supplier of several products would come once per product; distinct leaves one row. PF
    // stays available for a condition on the product.
    return Linhas({"select distinct Cad.id, Cad.RAZAO_SOCIAL from PRODUTO_FORNECEDOR PF",
                   "inner join CADASTRO        Cad on    (PF.FK_FORNECEDOR = Cad.ID)"});
}

QString SelectTransportadoraPlaca()
{
    // Only vehicle columns are returned, and a vehicle whose carrier is missing from CADASTRO is
    // left out.
    return Linhas({"select Trans_Placa.* from CADASTRO_VEICULO Trans_Placa",
                   "inner join CADASTRO Trans on (Trans.ID = Trans_Placa.FK_CADASTRO)"});
}

QString SelectJustificativa()
{
    return QStringLiteral("select J.*, (C.RAZAO_SOCIAL) NOME from REPN_JUSTIFICATIVAS J inner join Cadastro C on "
                          "(J.FK_FUNCIONARIO = C.ID)");
}

QString SelectPedidoCompraPrecoEmLote()
{
    // The item join drops orders without items and repeats an order for each item it has, unless
    // the search groups the rows. Partners not marked as suppliers are excluded in the join
    // itself.
    return Linhas({"select ped.NRO_PEDIDO, ped.ID LKP_PEDIDOID, ped.SEU_NRO_PEDIDO, ped.DATA_SAIDA_ENTRADA, "
                   "cad.FANTASIA LKP_FANTASIA",
                   "from PEDIDO Ped", "inner join CADASTRO cad on (Cad.Id = ped.FK_CADASTRO and cad.CHK_FORNECEDOR = 'S')",
                   "inner join PEDIDO_ITEM PdItem on (PdItem.FK_PEDIDO = Ped.ID)"});
}

QString SelectItensGarantiaVenda(qint32 pPedidoId)
{
    // Alone, this lists every serial number of the order's products, covered or not;
    // FiltroItensGarantiaVenda does the exclusion. Distinct is needed because the same product may
    // stand on two items of the order.
    return Linhas({"select distinct Pr.ID, Pr.DESCRICAO, Nro.ID NRO_ID, Nro.NRO_SERIE", "from produto Pr",
                   "inner join produto_nro_serie Nro on (Pr.ID = Nro.FK_PRODUTO)",
                   QStringLiteral("inner join pedido_item PedIt on (PedIt.FK_PRODUTO = Pr.ID) and (PedIt.FK_PEDIDO = %1)")
                       .arg(pPedidoId)});
}

QString FiltroItensGarantiaVenda()
{
    // The subquery refers to Pr and Nro of the outer statement, so it fits only a statement with
    // those aliases. An order of status 3 does not count, which makes a serial number available
    // again once the sale that covered it has that status.
    return Linhas({"not exists(select Pi.ID from PEDIDO_ITEM Pi", "  inner join PEDIDO Pv on (Pv.ID = Pi.FK_PEDIDO)",
                   "  inner join PEDIDO_ITEM_GARANTIA Gar on (Gar.FK_PEDIDO_ITEM = Pi.ID)",
                   "  inner join TIPO_PEDIDO TpPed on (TpPed.ID = Pv.FK_TIPO_PEDIDO) and (TpPed.TIPO = 0)",
                   "  where (Pi.FK_PRODUTO = Pr.ID) and (Pv.STATUS <> 3) and (Gar.FK_PRODUTO_NRO_SERIE = Nro.ID))"});
}

QString SelectPedidoConvenio()
{
    // The column Cliente is the employer (Emp, reached through the credit record) and Conveniado
    // is the person on the order (Cad). An order may have several till rows of payment kind 7, and
    // distinct reduces them to one row.
    return Linhas({"select distinct", "   Ped.ID,", "   Ped.NRO_PEDIDO,", "   Ped.DATA_EMISSAO,", "   (Emp.RAZAO_SOCIAL)Cliente,",
                   "   (Cad.RAZAO_SOCIAL)Conveniado,", "   Ped.TOTAL_PEDIDO", " from PEDIDO Ped",
                   " inner join CAIXA_ITEM         CxIt on (Ped.id         = CxIt.fk_pedido   and CxIt.fk_tipo_pagamento  = 7)",
                   " inner join CADASTRO_CREDIARIO CC   on (CC.fk_cadastro = Ped .fk_cadastro and CC  .empresa_conveniada = 'S')",
                   " inner join CADASTRO           Cad  on (Cad.ID         = Ped .fk_cadastro)",
                   " inner join CADASTRO           Emp  on (Emp.id         = CC  .fk_emprego)"});
}

QString SelectCheques()
{
    // A cheque is listed once for each financial entry linked to it, since the current account
    // comes from that entry; one without a link does not appear.
    return Linhas({"select CQ.*, (Cad.RAZAO_SOCIAL) LKP_CADASTRO, (BC.DESCRICAO) LKP_BANCO,",
                   "  (Fin.FK_CONTA_CORRENTE) FK_CONTA_CORRENTE", "from CHEQUE CQ",
                   "inner join CADASTRO CAD on (CAD.ID = CQ.FK_CADASTRO)", "inner join BANCO BC on (BC.ID = CQ.FK_BANCO)",
                   "inner join FINANCEIRO_CHEQUE FinChq on (FinChq.FK_CHEQUE = CQ.ID)",
                   "inner join FINANCEIRO Fin on (Fin.ID = FinChq.FK_FINANCEIRO)"});
}

QString FiltroChequeEstornado()
{
    return QStringLiteral("(exists(select ID from CHEQUE_STATUS cs where (cs.FK_CHEQUE = c.ID) and (cs.STATUS = ") +
           QString::number(14) + QStringLiteral(")))");
}

QString SelectRegiaoDoNivel(const QString &pAlias, const QString &pSuperior, int pNivel)
{
    // With aliases R and S and level 2 the join reads "(R.FK_GRUPO_SUPERIOR = S.id) and (R.NIVEL =
    // 2)". A region without an upper region is left out by the inner join, whatever its level. The
    // two aliases are filled in one pass, then the level takes the remaining marker.
    return Linhas({QStringLiteral("select %1.ID, %1.DESCRICAO ").arg(pAlias), QStringLiteral("from REGIAO %1").arg(pAlias),
                   QStringLiteral("inner join regiao %2 on ((%1.FK_GRUPO_SUPERIOR = %2.id) and (%1.NIVEL = %3))")
                       .arg(pAlias, pSuperior)
                       .arg(pNivel)});
}

QString SelectListaServicos(const QString &pTabela, const QString &pAlias)
{
    // The arguments are swapped against the parameters: marker 1, used throughout, is the alias,
    // and marker 2 is the table.
    return QStringLiteral("select %1.ID, %1.CODIGO, Cast(SUBSTRING(%1.DESCRICAO FROM 1 FOR 80)as varchar(80))Descricao from %2 %1")
        .arg(pAlias, pTabela);
}

QString SelectCest()
{
    // The table has no alias, so FiltroCest addresses it by its own name.
    return Linhas({"select Cest.CODIGO,", "cast(substring(descricao from 1 for 200) as varchar(200))LKP_DESCRICAO", " from CEST"});
}

QString FiltroCest(qint32 pClassFiscal)
{
    // One value serves both tables: the CEST and its link to the classification must each have
    // status 0.
    const QString lAtivo = QString::number(0);
    if (pClassFiscal == 0)
        return QStringLiteral("Cest.STATUS = ") + lAtivo;
    // Exists rather than a join, so a CEST with two links to the same classification is still
    // listed once and the statement needs no distinct.
    return QStringLiteral("Cest.STATUS = ") + lAtivo + QStringLiteral(" and") + CR +
        Linhas({"Exists(Select CFC.ID ", "from CLASSIFICACAO_FISCAL_CEST CFC",
                "where CFC.FK_CLASSIFICACAO = " + QString::number(pClassFiscal), "  and CFC.STATUS = " + lAtivo,
                "  and CFC.FK_CEST = CEST.ID)"});
}

}  // namespace ConsultaCatalogo

QString CodigoModeloDocumentoFiscal(int pOrdinal)
{
    // The index is the stored ordinal, so entries may not be sorted, removed or inserted in
    // between: "99" stands at 20, before "26" at 22. New codes go at the end, and the bound below
    // follows the array's size by itself.
    static constexpr const char *kCodigos[] = {"01", "02", "04", "06", "07", "08", "09", "10", "11", "13", "14", "15",
                                               "16", "17", "18", "20", "21", "22", "24", "25", "99", "00", "26", "27",
                                               "55", "1B", "2D", "2E", "8B", "28", "29", "57", "59", "65", "66", "62"};
    if (pOrdinal < 0 || pOrdinal >= int(std::size(kCodigos)))
        return QString();
    return QString::fromLatin1(kCodigos[pOrdinal]);
}
