/*
 * Answers the questions the invoice code asks of the database: types and catalogues to offer,
 * facts about an invoice, order or party, and whether an operation may go on. Single values mostly
 * come from GetLookup, often through the local helper Ler, and lists of rows from
 * LeituraNota::Linhas. The functions that begin with Exigir return quietly when all is well and
 * throw TExceptionValidacao with the user's message otherwise. Those that begin with Filtro read
 * nothing: they return an SQL condition that relies on table aliases of the statement it is put
 * into.
 */
#include "notafiscal/TCns_NotaFiscalLeituras.h"

#include "Exception.h"
#include "TAbsDataBase.h"
#include "TAbsQuery.h"
#include "TBaseDadosPadrao.h"
#include "notafiscal/LeituraNota.h"
#include "uT_TipoComumException.h"
#include "config/TSysCfg.h"
#include "config/TSysCfgGlobals.h"
#include "config/settings/TSysCfgEmpresa.h"
#include "config/settings/TSysCfgGeral.h"
#include "enums/TUtilizaAprovacaoCliente.h"
#include "notafiscal/uT_NotaFiscal.h"
#include "pedido/TCns_PedidoLeituras.h"
#include "pedido/bPZ_PedidoProcesso.h"
#include "pedido/uTOtr_PedidoProcessoControle.h"
#include "enums/TControleProcessoVenda.h"
#include "enums/TTipoControleProcessoVenda.h"
#include "enums/TUtilizaProcVenda.h"

// Each entry joins ID and text, so an observation 7 "Isento" comes as "7 - Isento".
QStringList ObservacoesDoTipo(int pTipo)
{
    QStringList l;
    LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                        QStringLiteral("select (ID||' - '||DESCRICAO) from OBSERVACAO where TIPO = :P1 order by ID"),
                        {Variant(pTipo)}, [&](TAbsQuery &q) { l << q.Field(0).AsString(); });
    return l;
}

QList<TTipoPedidoTipo> TiposDePedidoDaNota(bool pSomenteVenda)
{
    // The order types of SINTEGRA_MODELO 20 are left out; the coalesce keeps those where it is
    // null, which a plain <> would drop.
    QList<TTipoPedidoTipo> lTipos;
    try {
        LeituraNota::Linhas(TBaseDadosPadrao::BD(), nullptr,
                            QStringLiteral("select distinct Tp.TIPO from TIPO_PEDIDO Tp where ") +
                                QString::fromLatin1(pSomenteVenda ? "Tp.TIPO = 0" : "Tp.TIPO <> 5") +
                                QStringLiteral(" and coalesce(Tp.SINTEGRA_MODELO, 0) <> 20"),
                            {}, [&](TAbsQuery &q) { lTipos << TTipoPedidoTipo(q.Field(0).AsInteger()); });
    } catch (const Exception &) {
        // No kinds to offer: the picker comes up empty.
        lTipos.clear();
    }
    return lTipos;
}

// A date of 0 means not given. The kind of order type decides which of the two dates must lie
// outside a closed period, and only a closing of the invoice's own company blocks it.
void ExigirPeriodoFiscalAberto(const Variant &pEmpresa, const Variant &pTipoPedido, TDateTime pEmissao, TDateTime pSaida)
{
    const bool lComEmissao = pEmissao != 0, lComSaida = pSaida != 0;
    if (!lComEmissao && !lComSaida)
        return;
    TAbsDataBase *b = TBaseDadosPadrao::BD();
    // Most saves meet no closed month at all: one read answers them.
    if (LeituraNota::Linha(b, nullptr, QStringLiteral("select first 1 1 from FISCAL_FECHAMENTO where PERIODO = :P1 or "
                                                      "PERIODO = :P2"),
                           {Variant::FromDate(lComEmissao ? pEmissao : pSaida),
                            Variant::FromDate(lComSaida ? pSaida : pEmissao)})
            .empty())
        return;
    const Variant lTipo = b->GetLookup(pTipoPedido, QStringLiteral("ID"), QStringLiteral("TIPO_PEDIDO"), QStringLiteral("TIPO"),
                                       QString(), nullptr, false);
    // An order type that is not found gives -1, which is then judged by the exit date.
    const int lKind = lTipo.IsNull() || lTipo.IsEmpty() ? -1 : lTipo.AsInteger();
    // Sales and purchase returns go by the emission date, the others by the exit date. A sale
    // emitted on 31 March that leaves on 1 April is tested against 31 March. If the deciding date
    // is missing, the invoice passes even when the other one is given.
    const bool lPorEmissao = lKind == TpPedTp_Venda || lKind == TpPedTp_DevCompra;
    if (lPorEmissao ? !lComEmissao : !lComSaida)
        return;
    if (!LeituraNota::Linha(b, nullptr,
                            QStringLiteral("select first 1 1 from FISCAL_FECHAMENTO where FK_EMPRESA = :P1 and "
                                           "PERIODO = :P2"),
                            {pEmpresa, Variant::FromDate(lPorEmissao ? pEmissao : pSaida)})
             .empty())
        throw TExceptionValidacao(QStringLiteral("Não foi possivel gerar a nota!\rPeriodo bloqueado devido a geração do "
                                                 "Fechamento Fiscal!"));
}

// The keys are the column names in upper case, so callers must look them up that way. With "D.*" a
// new column of the table appears here without a change. A product without details gives an empty
// hash.
QHash<QString, Variant> DetalhamentoDoProduto(TAbsDataBase *pBase, qint32 pProduto)
{
    QHash<QString, Variant> r;
    LeituraNota::Linhas(pBase, nullptr,
                        QStringLiteral("select first 1 D.* from PRODUTO_DETALHAMENTO D inner join PRODUTO P on "
                                       "(P.ID = D.FK_PRODUTO) where P.ID = :P1"),
                        {Variant(pProduto)}, [&](TAbsQuery &q) {
                            for (int i = 0; i < q.FieldCount(); ++i)
                                r.insert(q.Field(i).FieldName().toUpper(), q.Field(i).AsVariant());
                        });
    return r;
}

namespace {

// The key, table and field may be more than plain names: callers pass joins, aggregates such as
// "min(ID)" and even "1" as the key column.
Variant Ler(const Variant &pChave, const char *pChaveCampo, const char *pTabela, const char *pCampo,
            const QString &pCondicao = QString())
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, S(pChaveCampo), S(pTabela), S(pCampo), pCondicao, nullptr, false);
}

}  // namespace

// pProducao may be null and is written only when a document is found; on false it keeps the
// caller's value, so set it beforehand.
bool NotaPossuiNFe(qint32 pNota, bool *pProducao)
{
    if (pNota == 0)
        return false;
    const std::vector<Variant> v = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pNota), S("FK_NOTA_FISCAL"), S("NOTA_FISCAL_NFE"), {S("ID"), S("AMBIENTE")}, QString(), nullptr, false);
    if (Vazio(v.at(0)))
        return false;
    if (pProducao)
        *pProducao = Vazio(v.at(1)) || v.at(1).AsInteger() != 1;
    return true;
}

// Returns -1 for a missing invoice or an empty model, because 0 is itself a model code in use.
int ModeloDaNota(qint32 pNota)
{
    const Variant v = Ler(Variant(pNota), "ID", "NOTA_FISCAL", "MODELO_DOC_FISCAL");
    return Vazio(v) ? -1 : v.AsInteger();
}

// With a count of exactly 1, max(ID) is the ID of that single type. None or several give 0, so the
// caller never gets an arbitrary choice among them.
qint32 TipoPedidoUnicoDoTipo(int pTipo)
{
    const std::vector<Variant> v = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pTipo), S("TIPO"), S("TIPO_PEDIDO"), QStringList{S("count(*)"), S("max(ID)")}, QString(), nullptr, false);
    return !Vazio(v.at(0)) && v.at(0).AsInteger() == 1 ? Inteiro(v.at(1)) : 0;
}

qint32 TipoPedidoDoCaixa()
{
    // The key "1" compared with 1 is true for any row, which reads PARAMETROS without knowing an
    // ID. If no type is set there, the sales type with the lowest ID is taken.
    const qint32 lCaixa = Inteiro(Ler(Variant(1), "1", "PARAMETROS", "FK_PDV_TIPO_PEDIDO"));
    return lCaixa != 0 ? lCaixa : Inteiro(Ler(Variant(int(TpPedTp_Venda)), "TIPO", "TIPO_PEDIDO", "min(ID)"));
}

// pFiltro may use the aliases Ped and TpPed, so renaming them here breaks the callers' conditions.
bool ExistePedidoDoTipo(int pTipo, const QString &pFiltro)
{
    return !Vazio(Ler(Variant(pTipo), "TpPed.TIPO",
                      "PEDIDO Ped inner join TIPO_PEDIDO TpPed on TpPed.ID = Ped.FK_TIPO_PEDIDO", "Ped.ID", pFiltro));
}

bool NotaPodeGerarFinanceiro(qint32 pNota, qint32 pContaSubstituida, qint32 pPedido)
{
    // An account already tied to the invoice blocks a second one, unless it is the one being
    // replaced: with pContaSubstituida 15, finding account 15 passes and finding 16 returns false.
    const Variant lConta = Ler(Variant(pNota), "FK_NOTA_FISCAL", "CONTA", "ID");
    if (!Vazio(lConta) && lConta.AsInteger() != pContaSubstituida)
        return false;
    // An order number of 0 means an invoice without an order, so there is no till to check.
    return pPedido == 0 || !PedidoPassouPeloCaixa(pPedido);
}

bool NotaDivisivel(qint32 pNota)
{
    const std::vector<Variant> n =
        TBaseDadosPadrao::BD()->GetLookup(Variant(pNota), S("ID"), S("NOTA_FISCAL"),
                                          {S("EMISSAO_TIPO"), S("MODELO_DOC_FISCAL"), S("STATUS")}, QString(), nullptr,
                                          false);
    const int lStatus = Inteiro(n.at(2)), lModelo = Inteiro(n.at(1));
    // A stored row without an access key does not count as a document, so a printed invoice in
    // that state can still be divided.
    const bool lDocumento =
        !Vazio(Ler(Variant(pNota), "FK_NOTA_FISCAL", "NOTA_FISCAL_NFE", "ID", S("CHAVE_ACESSO is not null")));
    return Inteiro(n.at(0)) == 0 &&
           (lModelo == NFMod_Nota_Fiscal_Eletronica || lModelo == NFMod_Nota_Fiscal_Eletronica_Consumidor_Final) &&
           (lStatus == NtSt_Aguardando || (lStatus == NtSt_Impresso && !lDocumento));
}

// The checks run from cheap to costly and stop as soon as process control does not apply: another
// kind of order, no configuration loaded, a company that does not control the sales process, or an
// order outside it.
void ExigirProcessoDeFaturamento(qint32 pPedido, int pTipo)
{
    if (pPedido == 0)
        throw TExceptionValidacao(S("É necessario selecionar um pedido para ser importado!"));
    const std::vector<Variant> p = TBaseDadosPadrao::BD()->GetLookup(
        Variant(pPedido), S("ID"), S("PEDIDO"), QStringList{S("FK_EMPRESA"), S("PROCESSO_ATUAL"), S("PROCESSO_STATUS")},
        QString(), nullptr, false);
    const qint32 lEmpresa = Inteiro(p.at(0));
    if (pTipo != TpPedTp_Venda || !GSysCfg())
        return;
    TSysCfgEmpresa *e = GSysCfg()->Empresa(lEmpresa);
    if (!e || e->Venda()->ControlaProcessoVenda != TCtrlPrVn_Sim ||
        !TPZ_PedidoProcesso::SistemaControlaProcesso(pPedido, lEmpresa, -1))
        return;
    if (TPZ_PedidoProcesso::PedidoProcessoAtualInfo(lEmpresa, TTpCtrlPrVn_LiberacaoFaturamento).Utiliza ==
        TUtlProcVenda_Nao)
        throw TExceptionValidacao(S("Processo de Faturamento não utilizado para a empresa do pedido!"));
    TOtr_PedidoProcessoControle lControle;
    // Ignored steps in the order's log waive the two checks that follow, but not the one above on
    // whether the company uses the billing step.
    const bool lIgnorados = !lControle.GetPedidoLogListaTiposIgnorados(pPedido).isEmpty();
    // An empty process status is treated as unfinished; only 1 counts as finished.
    if ((Vazio(p.at(2)) || p.at(2).AsInteger() != 1) && !lIgnorados)
        throw TExceptionValidacao(S("Processo Atual deverá ser finalizado para  executar o faturamento do pedido!"));
    // The same quoted list serves both the test and the message, so the user reads exactly the
    // steps that were accepted.
    QStringList lNomes;
    for (TTipoControleProcessoVenda k : TPZ_PedidoProcesso::PedidoProcessosAnterioresValidos(
             lEmpresa, TTpCtrlPrVn_LiberacaoFaturamento, false))
        lNomes << S("\"") + TPZ_PedidoProcesso::TextoProcesso(k) + S("\"");
    const QString lValidos = lNomes.join(S(", "));
    const QString lAtual = TPZ_PedidoProcesso::TextoProcesso(TTipoControleProcessoVenda(Inteiro(p.at(1))));
    if (!lValidos.contains(lAtual) && !lIgnorados)
        throw TExceptionValidacao(S("O Processo Atual do pedido não permite executar a baixa do pedido!\rProcesso Atual "
                                    "do pedido: ") +
                                  lAtual +
                                  S("\rPara executar o Faturamento o pedido deve estar em um dos seguintes processos: "
                                    "\r") +
                                  lValidos);
}

// The select has no "order by", so callers must not rely on the order of the codes.
QStringList CodigosSituacaoTributaria(TAbsDataBase *pBase)
{
    QStringList l;
    LeituraNota::Linhas(pBase, nullptr, S("select CODIGO from SITUACAO_TRIB"), {},
                        [&](TAbsQuery &q) { l << q.Field(0).AsString(); });
    return l;
}

// Only a party marked as a company is read, so the ID of an ordinary customer finds no row.
bool EmpresaDoSimples(TAbsDataBase *pBase, const Variant &pEmpresa)
{
    const int lRegime = Inteiro(LeituraNota::Valor(
        pBase, nullptr, S("select REGIME_APURACAO_ICMS from CADASTRO where ID = :P1 and CHK_EMPRESA = 'S'"), {pEmpresa}));
    return lRegime == 2 || lRegime == 4;
}

QString ChaveDeAcessoDaNota(TAbsDataBase *pBase, qint32 pNota)
{
    const QString lChave = Texto(LeituraNota::Valor(
        pBase, nullptr,
        S("select first 1 CHAVE_ACESSO from NOTA_FISCAL_NFE where FK_NOTA_FISCAL = :P1 and CHAVE_ACESSO is not null "
          "order by ID"),
        {Variant(pNota)}));
    // A blank key or "0" counts as none and gives an empty string. Only the first row with a
    // non-null key is looked at, so a "0" there hides a key in a later one.
    return lChave.trimmed().isEmpty() || lChave == QLatin1String("0") ? QString() : lChave;
}

namespace {

// Pairs the first column with a text for a picker. If the select has a third column, it is added
// after cutting it to pLargura characters: "12" and "ABCDEFG" with a width of 4 give "12 - ABCD".
// A negative width keeps the whole text.
QList<QPair<QString, QString>> Catalogo(TAbsDataBase *pBase, const QString &pSQL, int pLargura)
{
    QList<QPair<QString, QString>> l;
    LeituraNota::Linhas(pBase, nullptr, pSQL, {}, [&](TAbsQuery &q) {
        QString t = q.Field(1).AsString();
        if (q.FieldCount() > 2)
            t += S(" - ") + q.Field(2).AsString().left(pLargura);
        l << qMakePair(q.Field(0).AsString(), t);
    });
    return l;
}

}  // namespace

QList<QPair<QString, QString>> UnidadesDaNota(TAbsDataBase *pBase)
{
    // Two columns only, so the width of 0 is never used.
    return Catalogo(pBase, S("select ID, SIGLA from PRODUTO_UNIDADE"), 0);
}

QList<QPair<QString, QString>> EnquadramentosIPI(TAbsDataBase *pBase, int pLargura)
{
    return Catalogo(pBase, S("select ID, CODIGO, DESCRICAO from CODIGO_ENQUADRAMENTO_IPI"), pLargura);
}

bool CadastroCliente(const Variant &pCadastro)
{
    return !Vazio(pCadastro) && Texto(Ler(pCadastro, "ID", "CADASTRO", "CHK_CLIENTE")) == S("S");
}

bool CadastroPessoaJuridica(const Variant &pCadastro)
{
    return !Vazio(pCadastro) && Texto(Ler(pCadastro, "ID", "CADASTRO", "FISICA_JURIDICA")) == S("J");
}

void ExigirClienteAprovado(const Variant &pCadastro)
{
    // Nothing is demanded without a party, before the configuration is loaded, or when the company
    // does not use customer approval.
    if (Inteiro(pCadastro) == 0 || !GSysCfg() || GSysCfg()->Geral()->UtilizaAprovacaoCliente == TUtlAprCl_Nao)
        return;
    const std::vector<Variant> v = TBaseDadosPadrao::BD()->GetLookup(
        pCadastro, S("ID"), S("CADASTRO"), QStringList{S("CHK_CLIENTE"), S("STATUS_APROVACAO")}, QString(), nullptr,
        false);
    // Only an explicit 'N' exempts the party; a null flag still goes on to the approval test.
    if (Texto(v.at(0)) == S("N"))
        return;
    // Just 1 and 2 are refused; any other status lets the customer through.
    const int lStatus = Inteiro(v.at(1));
    if (lStatus == 1 || lStatus == 2)
        throw TExceptionValidacao(S("Cliente não aprovado!"));
}

bool ObservacaoExiste(qint32 pObservacao)
{
    return !Vazio(Ler(Variant(pObservacao), "ID", "OBSERVACAO", "ID"));
}

// The model and number tests are part of the lookup, so a wrong model and a missing invoice both
// answer false.
bool NotaEletronicaNumerada(qint32 pNota)
{
    return !Vazio(Ler(Variant(pNota), "ID", "NOTA_FISCAL", "NRO_NOTA", S("MODELO_DOC_FISCAL = 24 AND NRO_NOTA > 0")));
}

QString RazaoSocialDaNota(qint32 pNota)
{
    return Texto(Ler(Variant(pNota), "N.ID", "NOTA_FISCAL N inner join CADASTRO C on (C.ID = N.FK_CADASTRO)",
                     "C.RAZAO_SOCIAL"));
}

qint32 TipoPedidoDevolucaoPropria()
{
    return Inteiro(Ler(Variant(2), "TIPO", "TIPO_PEDIDO", "ID", S("NOTA_FISCAL_IMPRIME = 'S'")));
}

// "and" binds tighter than "or": emission type and status apply only to models 0 and 1, while 24,
// 33 and 32 need just a stored document. The outer parentheses keep the two halves together when
// joined to other conditions. The statement must name the invoice table NT.
QString FiltroNotasReferenciaveis()
{
    return S("(EMISSAO_TIPO = 0 and NT.MODELO_DOC_FISCAL in (0, 1) and NT.STATUS = 1 or "
             "NT.MODELO_DOC_FISCAL in (24, 33, 32) and exists (select 1 from NOTA_FISCAL_NFE NFE "
             "where NFE.FK_NOTA_FISCAL = NT.ID))");
}

// Needs the aliases NT for the invoice and TP for its order type in the receiving statement.
QString FiltroEntradasComNFe(qint32 pEmpresa)
{
    return S("NT.FK_EMPRESA = %1 and TP.ESTOQUE_ENTRADA_SAIDA = 'E' and exists (select 1 from "
             "NOTA_FISCAL_NFE N where N.FK_NOTA_FISCAL = NT.ID)")
        .arg(pEmpresa);
}

// Needs the party table under the alias Cad; the mixed case does not matter, as unquoted SQL names
// ignore it. One address with the state 'EX' is enough, and only legal entities ('J') qualify.
QString FiltroFornecedoresEstrangeiros()
{
    return S("exists( select Ende.ID from cadastro_endereco ende where ende.uf = 'EX' and ende.fk_cadastro = Cad.ID and "
             "cad.fisica_juridica = 'J')");
}
