#pragma once
#include <QByteArray>
#include <QHash>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "DateUtils.h"
#include "reports/TRelCorpo.h"
#include "reports/TRelParametro.h"
#include "reports/TRelPipeline.h"

class TAbsDataBase;
class TAbsTransaction;
class TRelVisitante;

enum class TRelOrientacao : quint8 { Retrato, Paisagem };
inline constexpr const char *kRelOrientacoes[] = {"retrato", "paisagem"};

// The sheet: a named paper or a size of its own, margins and columns.
class TRelPagina {
public:
    // The paper name ("A4", "Carta"...) sets the size; empty keeps Largura and Altura.
    QString Papel() const { return FPapel; }
    void SetPapel(const QString &pValue);
    double Largura() const { return FLargura; }
    double Altura() const { return FAltura; }
    void SetTamanho(double pLargura, double pAltura);
    TRelOrientacao Orientacao() const { return FOrientacao; }
    void SetOrientacao(TRelOrientacao pValue) { FOrientacao = pValue; }
    // The sheet as printed, the orientation applied.
    QSizeF Tamanho() const;

    double MargemEsquerda() const { return FMargemEsquerda; }
    double MargemTopo() const { return FMargemTopo; }
    double MargemDireita() const { return FMargemDireita; }
    double MargemBase() const { return FMargemBase; }
    void SetMargens(double pEsquerda, double pTopo, double pDireita, double pBase);

    int Colunas() const { return FColunas; }
    void SetColunas(int pValue) { FColunas = pValue < 1 ? 1 : pValue; }
    // Zero shares the width between the columns, less the spaces between them.
    double LarguraColuna() const { return FLarguraColuna; }
    void SetLarguraColuna(double pValue) { FLarguraColuna = pValue; }
    double EspacoColunas() const { return FEspacoColunas; }
    void SetEspacoColunas(double pValue) { FEspacoColunas = pValue; }
    TRelOrdemColunas OrdemColunas() const { return FOrdemColunas; }
    void SetOrdemColunas(TRelOrdemColunas pValue) { FOrdemColunas = pValue; }
    // Left edge of each column from the left margin, and its width.
    double PosicaoColuna(int pColuna) const;
    double LarguraDaColuna() const;

    void Propriedades(TRelVisitante &pVisitante);

    // Known paper names and their portrait sizes; false for an unknown name.
    static bool TamanhoDoPapel(const QString &pPapel, double &pLargura, double &pAltura);

private:
    QString FPapel = QStringLiteral("A4");
    double FLargura = 210;
    double FAltura = 297;
    TRelOrientacao FOrientacao = TRelOrientacao::Retrato;
    double FMargemEsquerda = 10;
    double FMargemTopo = 10;
    double FMargemDireita = 10;
    double FMargemBase = 10;
    int FColunas = 1;
    double FLarguraColuna = 0;
    double FEspacoColunas = 0;
    TRelOrdemColunas FOrdemColunas = TRelOrdemColunas::Atravessar;
};

enum class TRelFormatoCampos : quint8 { Delimitado, TamanhoFixo };
inline constexpr const char *kRelFormatosCampos[] = {"delimitado", "tamanho-fixo"};

// One value of the field export: an item of the layout, by name.
class TRelCampoExportacao {
public:
    QString Item() const { return FItem; }
    void SetItem(const QString &pValue) { FItem = pValue; }
    // Column caption of the spreadsheet and of the header line.
    QString Titulo() const { return FTitulo.isEmpty() ? FItem : FTitulo; }
    void SetTitulo(const QString &pValue) { FTitulo = pValue; }
    // Fixed-length files: the characters the value takes (cut or padded).
    int Tamanho() const { return FTamanho; }
    void SetTamanho(int pValue) { FTamanho = pValue; }
    TRelAlinhamento Alinhamento() const { return FAlinhamento; }
    void SetAlinhamento(TRelAlinhamento pValue) { FAlinhamento = pValue; }
    QString Preenchimento() const { return FPreenchimento; }
    void SetPreenchimento(const QString &pValue) { FPreenchimento = pValue; }

    void Propriedades(TRelVisitante &pVisitante);

private:
    QString FItem;
    QString FTitulo;
    int FTamanho = 0;
    TRelAlinhamento FAlinhamento = TRelAlinhamento::Esquerda;
    QString FPreenchimento = QStringLiteral(" ");
};

// The layout's own text-file export: which items are written, in which order,
// how long and how delimited. Each print of a band that holds listed items is
// one line (and one spreadsheet row of the data export).
class TRelExportacaoCampos {
public:
    TRelFormatoCampos Formato() const { return FFormato; }
    void SetFormato(TRelFormatoCampos pValue) { FFormato = pValue; }
    QString Delimitador() const { return FDelimitador; }
    void SetDelimitador(const QString &pValue) { FDelimitador = pValue; }
    // Encloses values that hold the delimiter, a quote or a line break.
    QString Qualificador() const { return FQualificador; }
    void SetQualificador(const QString &pValue) { FQualificador = pValue; }
    bool Cabecalho() const { return FCabecalho; }
    void SetCabecalho(bool pValue) { FCabecalho = pValue; }
    // "windows-1252" (default) or "utf-8".
    QString Codificacao() const { return FCodificacao; }
    void SetCodificacao(const QString &pValue) { FCodificacao = pValue; }

    int Quantidade() const { return int(FCampos.size()); }
    TRelCampoExportacao &Campo(int pIndice) const { return *FCampos.at(size_t(pIndice)); }
    TRelCampoExportacao &Adicionar(const QString &pItem);
    void Limpar() { FCampos.clear(); }
    bool Vazia() const { return FCampos.empty(); }

    void Propriedades(TRelVisitante &pVisitante);

private:
    TRelFormatoCampos FFormato = TRelFormatoCampos::Delimitado;
    QString FDelimitador = QStringLiteral(";");
    QString FQualificador = QStringLiteral("\"");
    bool FCabecalho = false;
    QString FCodificacao = QStringLiteral("windows-1252");
    std::vector<std::unique_ptr<TRelCampoExportacao>> FCampos;
};

// A report: its sheet, parameters, pipelines, body and field export, kept in
// the layout text format of TRelLayout, and what a run needs besides (the
// connections of its data views and the moment printed).
class TRelatorio {
public:
    TRelatorio();
    ~TRelatorio();
    TRelatorio(const TRelatorio &) = delete;
    TRelatorio &operator=(const TRelatorio &) = delete;

    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    // The document's title in its outputs (PDF title, HTML title).
    QString Titulo() const { return FTitulo.isEmpty() ? FNome : FTitulo; }
    void SetTitulo(const QString &pValue) { FTitulo = pValue; }

    TRelPagina &Pagina() { return FPagina; }
    const TRelPagina &Pagina() const { return FPagina; }
    TRelParametros &Parametros() { return FParametros; }
    TRelCorpo &Corpo() { return *FCorpo; }
    const TRelCorpo &Corpo() const { return *FCorpo; }
    TRelExportacaoCampos &ExportacaoCampos() { return FExportacao; }
    const TRelExportacaoCampos &ExportacaoCampos() const { return FExportacao; }

    int QuantidadePipelines() const { return int(FPipelines.size()); }
    TRelPipeline &Pipeline(int pIndice) const { return *FPipelines.at(size_t(pIndice)); }
    // Ignoring case; nullptr when absent.
    TRelPipeline *PipelinePorNome(const QString &pNome) const;
    TRelPipeline &AdicionarPipeline(const QString &pNome);

    TRelBanda *Banda(TRelTipoBanda pTipo) const { return FCorpo->Banda(pTipo); }
    TRelItem *ItemPorNome(const QString &pNome) const { return FCorpo->ItemPorNome(pNome); }

    // The database a data view's "conexao" names; empty is the calling thread's
    // default database unless one is registered under "".
    void SetConexao(const QString &pNome, TAbsDataBase *pBase);
    TAbsDataBase *Conexao(const QString &pNome) const;
    // The caller's transaction for the data views and pre-statement blocks.
    // Without one, each run reads in a read-only transaction of its own.
    TAbsTransaction *Transacao() const { return FTransacao; }
    void SetTransacao(TAbsTransaction *pTransacao) { FTransacao = pTransacao; }
    // The moment DATA, HORA and AGORA show; zero takes the clock when the run starts.
    TDateTime MomentoImpressao() const { return FMomentoImpressao; }
    void SetMomentoImpressao(TDateTime pValue) { FMomentoImpressao = pValue; }

    void Propriedades(TRelVisitante &pVisitante);

    // The layout text (see TRelLayout); loading replaces everything above it.
    void LoadFromBytes(const QByteArray &pBytes);
    QByteArray SaveToBytes() const;
    void LoadFromFile(const QString &pArquivo);
    void SaveToFile(const QString &pArquivo) const;
    // Back to an empty A4 report with no pipelines or bands.
    void Limpar();
    // Exchanges the layouts of two reports; connections, transaction and moment stay.
    void TrocarLayout(TRelatorio &pOutro);

private:
    QString FNome;
    QString FTitulo;
    TRelPagina FPagina;
    TRelParametros FParametros;
    std::vector<std::unique_ptr<TRelPipeline>> FPipelines;
    std::unique_ptr<TRelCorpo> FCorpo;
    TRelExportacaoCampos FExportacao;
    QHash<QString, TAbsDataBase *> FConexoes;
    TAbsTransaction *FTransacao = nullptr;
    TDateTime FMomentoImpressao = 0;
};
