#include "consulta/uT_ConsultaCatalogo.h"

#include <iterator>

#include "consulta/bPZ_ConsultaComum.h"
#include "consulta/uT_ConsultaCatalogoEnum.h"

namespace ConsultaCatalogo {

void AddFiltros(TConsultaGenerica &c, std::initializer_list<Filtro> pFiltros)
{
    for (const Filtro &f : pFiltros)
        c.AddFiltro(f.Descricao, f.Field, f.FieldSQL, f.Tipo, f.Mascara);
}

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

Variant Executar(const Definicao &d, std::initializer_list<Coluna> pColunas, std::initializer_list<Filtro> pFiltros,
                 bool pAutomatico, TAbsTransaction *pTrans)
{
    TConsultaGenerica c;
    Preencher(c, d, pColunas, pFiltros);
    if (pAutomatico)
        c.SetConsultaAutomatico(true);
    return c.Execute(pTrans);
}

Variant Registro(const Definicao &d, const QString &pDescricao, const QString &pCodigo, bool pAutomatico,
                 TAbsTransaction *pTrans)
{
    return Executar(d, {{"Código", "ID", 53}, {"Descrição", "DESCRICAO", 260}},
                    {{"Descrição", "DESCRICAO", pDescricao, TpFltr_Texto}, {"Código", "ID", pCodigo, TpFltr_Inteiro}},
                    pAutomatico, pTrans);
}

Variant Configuracao(const Definicao &d, TAbsTransaction *pTrans)
{
    return Executar(d, {{"ID", "ID", 53}, {"Descrição", "DESCRICAO", 450}},
                    {{"Descrição", "DESCRICAO", "DESCRICAO", TpFltr_Texto}, {"ID", "ID", "ID", TpFltr_Inteiro}}, false,
                    pTrans);
}

qint32 Inteiro(const Variant &v)
{
    return TPZ_ConsultaComum::ParaInteiro(v);
}

QString Texto(const Variant &v)
{
    return TPZ_ConsultaComum::ParaTexto(v);
}

QString TextoOuZero(const Variant &v)
{
    if (v.IsEmpty())
        return QString();
    if (v.IsNull())
        return QStringLiteral("0");
    return v.AsString();
}

QString Linhas(std::initializer_list<QString> pLinhas)
{
    QString r;
    bool lPrimeira = true;
    for (const QString &l : pLinhas) {
        if (!lPrimeira)
            r += CR;
        r += l;
        lPrimeira = false;
    }
    return r;
}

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

}  // namespace ConsultaCatalogo

QString CodigoModeloDocumentoFiscal(int pOrdinal)
{
    static constexpr const char *kCodigos[] = {"01", "02", "04", "06", "07", "08", "09", "10", "11", "13", "14", "15",
                                               "16", "17", "18", "20", "21", "22", "24", "25", "99", "00", "26", "27",
                                               "55", "1B", "2D", "2E", "8B", "28", "29", "57", "59", "65", "66", "62"};
    if (pOrdinal < 0 || pOrdinal >= int(std::size(kCodigos)))
        return QString();
    return QString::fromLatin1(kCodigos[pOrdinal]);
}
