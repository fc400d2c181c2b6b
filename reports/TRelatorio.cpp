/*
 * Keeps a report layout in memory: its page geometry, pipelines, body, export fields and database
 * connections. Each Propriedades method offers a visitor its fields by reference, with names and
 * mostly defaults, and those with limits check them afterwards. Loading goes from file to bytes to
 * TRelLayout::Ler, which fills a separate report that TrocarLayout then swaps in; saving runs
 * through TRelLayout::Escrever. Connections stay outside that swap.
 */
#include "reports/TRelatorio.h"

#include <QFile>
#include <QSaveFile>
#include <utility>

#include "TBaseDadosPadrao.h"
#include "reports/TRelLayout.h"
#include "reports/TRelPropriedades.h"
#include "uT_TipoComumException.h"

namespace {

struct TPapel {
    const char *Nome;
    double Largura;
    double Altura;
};
constexpr TPapel kPapeis[] = {
    {"A3", 297, 420},        {"A4", 210, 297},        {"A5", 148, 210},      {"A6", 105, 148},
    {"B5", 176, 250},        {"Carta", 215.9, 279.4}, {"Oficio", 215.9, 355.6},
};

}  // namespace

// Ignores case and gives the upright size in millimetres. An unknown name returns false and leaves
// both outputs untouched, so a rejected SetPapel changes nothing on the page.
bool TRelPagina::TamanhoDoPapel(const QString &pPapel, double &pLargura, double &pAltura)
{
    for (const TPapel &p : kPapeis)
        if (pPapel.compare(QLatin1String(p.Nome), Qt::CaseInsensitive) == 0) {
            pLargura = p.Largura;
            pAltura = p.Altura;
            return true;
        }
    return false;
}

void TRelPagina::SetPapel(const QString &pValue)
{
    // An empty name is accepted: it only clears the paper and keeps the current width and height
    // as a custom size.
    if (!pValue.isEmpty() && !TamanhoDoPapel(pValue, FLargura, FAltura))
        throw TExceptionValidacao(QStringLiteral("Papel \"%1\" desconhecido.").arg(pValue));
    FPapel = pValue;
}

void TRelPagina::SetTamanho(double pLargura, double pAltura)
{
    // A custom size drops the paper name; otherwise Propriedades would treat the page as named
    // paper and skip the width and height.
    FPapel.clear();
    FLargura = pLargura;
    FAltura = pAltura;
}

QSizeF TRelPagina::Tamanho() const
{
    // Landscape puts the longer side across whichever way the size was stated, so A4 gives 297 x
    // 210. Any other orientation returns the size as stated, even if it is wider than tall.
    if (FOrientacao == TRelOrientacao::Paisagem)
        return QSizeF(std::max(FLargura, FAltura), std::min(FLargura, FAltura));
    return QSizeF(FLargura, FAltura);
}

void TRelPagina::SetMargens(double pEsquerda, double pTopo, double pDireita, double pBase)
{
    FMargemEsquerda = pEsquerda;
    FMargemTopo = pTopo;
    FMargemDireita = pDireita;
    FMargemBase = pBase;
}

double TRelPagina::LarguraDaColuna() const
{
    if (FLarguraColuna > 0)
        return FLarguraColuna;
    // A4 upright with 10 mm margins leaves 190 mm; two columns 4 mm apart get (190 - 4) / 2 = 93
    // mm each.
    const double lUtil = Tamanho().width() - FMargemEsquerda - FMargemDireita;
    return (lUtil - FEspacoColunas * (FColunas - 1)) / FColunas;
}

double TRelPagina::PosicaoColuna(int pColuna) const
{
    // Measured from the first column's left edge, without the page margin: with 93 mm columns and
    // 4 mm between them, column 1 starts at 97.
    return pColuna * (LarguraDaColuna() + FEspacoColunas);
}

void TRelPagina::Propriedades(TRelVisitante &pVisitante)
{
    // The visitor works on a copy because a new name has to go through SetPapel, which checks it
    // and sets the dimensions with it.
    QString lPapel = FPapel;
    pVisitante.Texto("papel", lPapel, QStringLiteral("A4"));
    if (lPapel != FPapel)
        SetPapel(lPapel);
    // Must follow the paper: a named one already fixes the dimensions, so they are visited only
    // for a custom size.
    if (FPapel.isEmpty()) {
        pVisitante.Real("largura", FLargura, 210);
        pVisitante.Real("altura", FAltura, 297);
    }
    pVisitante.Enum("orientacao", FOrientacao, kRelOrientacoes, TRelOrientacao::Retrato);
    pVisitante.Real("margem-esquerda", FMargemEsquerda, 10);
    pVisitante.Real("margem-topo", FMargemTopo, 10);
    pVisitante.Real("margem-direita", FMargemDireita, 10);
    pVisitante.Real("margem-base", FMargemBase, 10);
    pVisitante.Inteiro("colunas", FColunas, 1);
    pVisitante.Real("largura-coluna", FLarguraColuna, 0);
    pVisitante.Real("espaco-colunas", FEspacoColunas, 0);
    pVisitante.Enum("ordem-colunas", FOrdemColunas, kRelOrdensColunas, TRelOrdemColunas::Atravessar);
    // Checked here because the visitor can write the field directly, and LarguraDaColuna divides
    // by it.
    if (FColunas < 1)
        throw TExceptionValidacao(QStringLiteral("colunas deve ser 1 ou mais"));
    if (FLargura <= 0 || FAltura <= 0)
        throw TExceptionValidacao(QStringLiteral("o papel precisa de largura e altura"));
}

void TRelCampoExportacao::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("item", FItem);
    pVisitante.Texto("titulo", FTitulo);
    pVisitante.Inteiro("tamanho", FTamanho, 0);
    pVisitante.Enum("alinhamento", FAlinhamento, kRelAlinhamentos, TRelAlinhamento::Esquerda);
    pVisitante.Texto("preenchimento", FPreenchimento, QStringLiteral(" "));
}

TRelCampoExportacao &TRelExportacaoCampos::Adicionar(const QString &pItem)
{
    // Each field has its own heap object, so the returned reference survives later additions to
    // the list.
    FCampos.push_back(std::make_unique<TRelCampoExportacao>());
    FCampos.back()->SetItem(pItem);
    return *FCampos.back();
}

void TRelExportacaoCampos::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Enum("formato", FFormato, kRelFormatosCampos, TRelFormatoCampos::Delimitado);
    pVisitante.Texto("delimitador", FDelimitador, QStringLiteral(";"));
    pVisitante.Texto("qualificador", FQualificador, QStringLiteral("\""));
    pVisitante.Logico("cabecalho", FCabecalho, false);
    pVisitante.Texto("codificacao", FCodificacao, QStringLiteral("windows-1252"));
    // The comparison is case-sensitive, so "UTF-8" is refused; the text output also tests for
    // exactly "utf-8".
    if (FCodificacao != QLatin1String("windows-1252") && FCodificacao != QLatin1String("utf-8"))
        throw TExceptionValidacao(QStringLiteral("codificação \"%1\" desconhecida").arg(FCodificacao));
}

// The body exists from construction on, and TrocarLayout exchanges one body for another, so
// Propriedades can use FCorpo without a null check.
TRelatorio::TRelatorio() : FCorpo(std::make_unique<TRelCorpo>()) {}

TRelatorio::~TRelatorio() = default;

TRelPipeline *TRelatorio::PipelinePorNome(const QString &pNome) const
{
    for (const auto &p : FPipelines)
        if (p->Nome().compare(pNome, Qt::CaseInsensitive) == 0)
            return p.get();
    return nullptr;
}

TRelPipeline &TRelatorio::AdicionarPipeline(const QString &pNome)
{
    // Names are unique regardless of case, as PipelinePorNome compares them: "Vendas" and "VENDAS"
    // clash.
    if (PipelinePorNome(pNome))
        throw TExceptionValidacao(QStringLiteral("O relatório já tem o pipeline \"%1\".").arg(pNome));
    FPipelines.push_back(std::make_unique<TRelPipeline>());
    FPipelines.back()->SetNome(pNome);
    return *FPipelines.back();
}

void TRelatorio::SetConexao(const QString &pNome, TAbsDataBase *pBase)
{
    // Upper-cased keys make the lookup ignore case. A null base removes the entry, so no null is
    // ever stored here and Conexao can read null as not registered.
    if (pBase)
        FConexoes.insert(pNome.toUpper(), pBase);
    else
        FConexoes.remove(pNome.toUpper());
}

TAbsDataBase *TRelatorio::Conexao(const QString &pNome) const
{
    if (TAbsDataBase *b = FConexoes.value(pNome.toUpper()))
        return b;
    // The default database serves only the empty name, and only when no connection was registered
    // under it. An unregistered name throws rather than silently running against the default one.
    if (pNome.isEmpty())
        return TBaseDadosPadrao::BD();
    throw TExceptionValidacao(QStringLiteral("A conexão \"%1\" do relatório não foi informada.").arg(pNome));
}

void TRelatorio::Propriedades(TRelVisitante &pVisitante)
{
    pVisitante.Texto("nome", FNome);
    pVisitante.Texto("titulo", FTitulo);
    QString lPipeline = FCorpo->Pipeline();
    pVisitante.Texto("pipeline", lPipeline);
    FCorpo->SetPipeline(lPipeline);
}

void TRelatorio::Limpar()
{
    // The swap leaves the old contents in lVazio, which destroys them on return; registered
    // connections remain.
    TRelatorio lVazio;
    TrocarLayout(lVazio);
}

void TRelatorio::TrocarLayout(TRelatorio &pOutro)
{
    // FConexoes is left out on purpose of the exchange: connections are supplied by the program,
    // not by the layout, and so survive a load.
    std::swap(FNome, pOutro.FNome);
    std::swap(FTitulo, pOutro.FTitulo);
    std::swap(FPagina, pOutro.FPagina);
    std::swap(FParametros, pOutro.FParametros);
    std::swap(FPipelines, pOutro.FPipelines);
    std::swap(FCorpo, pOutro.FCorpo);
    std::swap(FExportacao, pOutro.FExportacao);
}

void TRelatorio::LoadFromBytes(const QByteArray &pBytes)
{
    // Reading into a separate report means that an exception from Ler leaves the current layout
    // intact.
    TRelatorio lNovo;
    TRelLayout::Ler(pBytes, lNovo);
    TrocarLayout(lNovo);
}

QByteArray TRelatorio::SaveToBytes() const
{
    return TRelLayout::Escrever(*this);
}

void TRelatorio::LoadFromFile(const QString &pArquivo)
{
    QFile lArquivo(pArquivo);
    if (!lArquivo.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Não foi possível abrir o layout de relatório %1: %2")
                              .arg(pArquivo, lArquivo.errorString()));
    LoadFromBytes(lArquivo.readAll());
}

void TRelatorio::SaveToFile(const QString &pArquivo) const
{
    QSaveFile lArquivo(pArquivo);
    // The target is replaced only by the commit, so an exception from SaveToBytes or a failed
    // write leaves the previous layout file in place.
    if (!lArquivo.open(QIODevice::WriteOnly) || lArquivo.write(SaveToBytes()) < 0 || !lArquivo.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o layout de relatório %1: %2")
                                .arg(pArquivo, lArquivo.errorString()));
}
