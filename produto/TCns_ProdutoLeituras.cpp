/*
 * Reads single values for the product screens: each lookup names a table, a key column, a column
 * or SQL expression to return and sometimes an extra condition, and GetLookup brings back one
 * value. Functions without a base argument read from TBaseDadosPadrao::BD(), mostly through the
 * local helper Ler, while those that take pBase read from the base the caller passes.
 * FiltroOperacaoComBaseLegal reads nothing and only builds SQL text for another search. No state
 * is kept between calls.
 */
#include "produto/TCns_ProdutoLeituras.h"

#include <QRegularExpression>

#include "Auxiliares.h"
#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"

namespace {

// pCampo may be an SQL expression, such as count(*) or min(ID) below. A null pCondicao is handed
// on as an empty string.
Variant Ler(const Variant &pChave, const char *pChaveCampo, const char *pTabela, const char *pCampo,
            const char *pCondicao = nullptr)
{
    return TBaseDadosPadrao::BD()->GetLookup(pChave, S(pChaveCampo), S(pTabela), S(pCampo),
                                             pCondicao ? S(pCondicao) : QString(), nullptr, false);
}

}  // namespace

QString DescricaoDaChave(const TChaveLote &pChave, const QString &pCodigo)
{
    // An empty code returns before any lookup. With NcmAtiva, a code whose row has a STATUS other
    // than 0 gives the same empty text as an unknown code.
    if (pCodigo.isEmpty())
        return QString();
    return Texto(Ler(Variant(pCodigo), pChave.Chave, pChave.Tabela, pChave.Descricao, pChave.Condicao)).trimmed();
}

qint32 NcmId(const QString &pCodigo)
{
    return pCodigo.isEmpty() ? 0 : Inteiro(Ler(Variant(pCodigo), "CLASSIFICACAO", "CLASSIFICACAO_FISCAL", "ID"));
}

int CestsDaNcm(qint32 pNcm)
{
    return Inteiro(Ler(Variant(pNcm), "FK_CLASSIFICACAO", "CLASSIFICACAO_FISCAL_CEST", "count(*)"));
}

int SemSimilaresAtivosDaNcm(qint32 pNcm)
{
    return Inteiro(Ler(Variant(pNcm), "FK_CLASSIFICACAO", "CLASSIFICACAO_SEM_SIMILAR", "count(*)", "STATUS = 0"));
}

int IpisDaNcm(qint32 pNcm)
{
    return Inteiro(Ler(Variant(pNcm), "FK_CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL_IPI", "count(*)"));
}

qint32 IpiDaNcm(qint32 pNcm)
{
    return Inteiro(Ler(Variant(pNcm), "FK_CLASSIFICACAO_FISCAL", "CLASSIFICACAO_FISCAL_IPI", "ID"));
}

QString DescricaoIpi(qint32 pIpi)
{
    return Texto(Ler(Variant(pIpi), "ID", "CLASSIFICACAO_FISCAL_IPI", "DESCRICAO"));
}

QString DescricaoSemSimilar(qint32 pSemSimilar)
{
    return Texto(Ler(Variant(pSemSimilar), "ID", "CLASSIFICACAO_SEM_SIMILAR", "DESCRICAO"));
}

QString UFDoGrupoFiscal(qint32 pGrupo)
{
    const Variant lEmpresa = Ler(Variant(pGrupo), "FK_PRODUTO_FISCAL_GRUPO", "CADASTRO_FISCAL", "FK_CADASTRO");
    // Second step of the path from group to company to address; without a company there is no key
    // to look up, so the state stays empty.
    QString lUF = Vazio(lEmpresa) ? QString() : Texto(Ler(lEmpresa, "FK_CADASTRO", "CADASTRO_ENDERECO", "UF",
                                                            "TIPO_ENDERECO = 0"));
    // The state goes into a search filter: only letters do.
    lUF.remove(QRegularExpression(S("[^A-Za-z]")));
    return lUF;
}

// The condition refers to OPERACAO_ST.ID of the enclosing select, so it works only in a statement
// that uses that table under its own name.
QString FiltroOperacaoComBaseLegal(int pDestino, const QString &pUF, int pTipo, qint32 pNcm)
{
    QString lUF = pUF;
    // pUF is written between quotes in the text, not bound, so everything but letters is dropped
    // here whatever the caller passed: "S-P'" becomes "SP".
    lUF.remove(QRegularExpression(S("[^A-Za-z]")));
    // Each arg call fills the lowest marker left, so the calls must keep this order. Destination
    // 1, "SP", kind 0 and NCM 25 give B.DESTINO = 1, B.UF_ORIGEM = 'SP', D.TIPO = 0 and
    // FK_CLASSIFICACAO_FISCAL = 25.
    return S("exists (select 1 from BASE_LEGAL B join BASE_LEGAL_DESCRICAO D on D.FK_BASE_LEGAL = B.ID "
             "join BASE_LEGAL_DESCRICAO_CF F on F.FK_BASE_LEGAL_DESCRICAO = D.ID "
             "where B.FK_OPERACAO = OPERACAO_ST.ID and B.DESTINO = %1 and B.UF_ORIGEM = '%2' and D.TIPO = %3 "
             "and F.FK_CLASSIFICACAO_FISCAL = %4)")
        .arg(pDestino)
        .arg(lUF)
        .arg(pTipo)
        .arg(pNcm);
}

qint32 CombustivelAnpId(const QString &pCodigo)
{
    return pCodigo.isEmpty() ? 0 : Inteiro(Ler(Variant(pCodigo), "CODIGO", "COMBUSTIVEL_TABELA_ANP", "ID"));
}

Variant GrupoFiscalDaEmpresa(TAbsDataBase *pBase, qint32 pEmpresa)
{
    return pBase->GetLookup(Variant(pEmpresa), S("FK_CADASTRO"), S("CADASTRO_FISCAL"), S("FK_PRODUTO_FISCAL_GRUPO"), {},
                            nullptr, false);
}

QString SiglaDaUnidade(TAbsDataBase *pBase, qint32 pUnidade)
{
    return VarToStr(pBase->GetLookup(Variant(pUnidade), S("ID"), S("PRODUTO_UNIDADE"), S("UPPER(SIGLA)"), {}, nullptr,
                                     false));
}

QString SiglaDaUnidadeDoProduto(TAbsDataBase *pBase, qint32 pProduto)
{
    // The key is written pr.ID because both joined tables have an ID column. The left join keeps a
    // product without a unit, whose abbreviation is then NULL.
    return VarToStr(pBase->GetLookup(Variant(pProduto), S("pr.ID"),
                                     S("PRODUTO pr LEFT JOIN PRODUTO_UNIDADE pu ON pu.ID=pr.FK_PRODUTO_UNIDADE"),
                                     S("UPPER(pu.SIGLA)"), {}, nullptr, false));
}

Variant GradeDoProduto(TAbsDataBase *pBase, const Variant &pProduto)
{
    // FIRST 1 limits the read to one row, since a product can have several rows in this table.
    return pBase->GetLookup(pProduto, S("FK_PRODUTO"), S("PRODUTO_GRADE_ITEM"), S("FIRST 1 FK_PRODUTO_GRADE"), {},
                            nullptr, false);
}

Variant PrimeiroTipoPedidoVenda()
{
    return Ler(Variant(0), "TIPO", "TIPO_PEDIDO", "min(ID)");
}

Variant PrimeiraEmpresa()
{
    return Ler(Variant(S("S")), "CHK_EMPRESA", "CADASTRO", "min(ID)");
}

Variant ClientePadrao()
{
    // The key column is the literal 1 compared with "1", which holds for every row, so the
    // parameters are read without a real key.
    return Ler(Variant(S("1")), "1", "PARAMETROS", "FK_CLIENTE");
}

QString FisicaJuridica(qint32 pCadastro)
{
    return pCadastro == 0 ? QString() : Texto(Ler(Variant(pCadastro), "ID", "CADASTRO", "FISICA_JURIDICA"));
}

Variant PrecoNaTabela(qint32 pTabela, qint32 pProduto)
{
    // The price is found by two columns: the table is the lookup key and the product goes into the
    // condition. Table 3 and product 120 read the row with FK_TABELA_PRECO 3 and FK_PRODUTO 120.
    return TBaseDadosPadrao::BD()->GetLookup(Variant(pTabela), S("FK_TABELA_PRECO"), S("PRODUTO_PRECO"), S("VALOR"),
                                             S("FK_PRODUTO = %1").arg(pProduto), nullptr, false);
}

Variant IpiNoGrupoFiscal(const Variant &pGrupo, qint32 pProduto)
{
    // A company without a fiscal group has a Null group, which ends here as a Null rate.
    if (pGrupo.IsNull())
        return Variant();
    return TBaseDadosPadrao::BD()->GetLookup(pGrupo, S("FK_PRODUTO_FISCAL_GRUPO"), S("PRODUTO_FISCAL"),
                                             S("IPI_PERCENTUAL"), S("FK_PRODUTO = %1").arg(pProduto), nullptr, false);
}
