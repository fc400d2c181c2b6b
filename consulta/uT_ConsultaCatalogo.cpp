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
