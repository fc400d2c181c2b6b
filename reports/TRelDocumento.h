#pragma once
#include <QFont>
#include <QFontMetricsF>
#include <QRawFont>
#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Variant.h"
#include "reports/TRelSimbolo.h"
#include "reports/TRelTipos.h"

// One drawing instruction of a generated page, in millimetres from the
// page's top left corner.
struct TRelComando {
    enum TTipo : quint8 { Texto, Retangulo, RetanguloArredondado, Elipse, Linha, Imagem, Modulos };
    TTipo Tipo = Texto;
    // Texto: the run's box (the item's, for alignment and clipping).
    // Shapes: their box. Linha: from the top left to the bottom right corner.
    // Imagem and Modulos: where the picture or the symbol goes.
    QRectF Ret;
    // Texto: left end of the baseline.
    QPointF Origem;
    QString Conteudo;
    qint16 Fonte = -1;      // index in the page's fonts
    int Indice = -1;        // Imagem: index in the page's pictures; Modulos: in its symbols (filling Ret)
    QRgb Cor = 0xff000000;  // text, outline or module colour
    QRgb Fundo = 0;         // fill; alpha 0 is none
    float Espessura = 0;    // outline, mm; 0 is none
    float Raio = 0;         // corner radius of a rounded rectangle, mm
    float EspacoPalavra = 0;  // extra space per blank of a justified line, mm
    quint8 EstiloLinha = 0;   // TRelEstiloLinha
    TRelAlinhamento Alinhamento = TRelAlinhamento::Esquerda;
    bool Recortar = false;    // the text overflows its box and is clipped to it
    bool TotalPaginas = false;  // the text carries the page-count mark
    // Texto: a quarter turn about Origem (90 upwards, 270 downwards); Ret is then the box
    // on the page, which the line runs along.
    qint16 Rotacao = 0;
};

// A finished page: immutable once the document publishes it, so one thread
// may read it while another generates the next.
class TRelPaginaGerada {
public:
    QSizeF Tamanho;  // mm
    int Numero = 0;  // 1-based, in the document
    // Pages whose numbers restart (a group's, a section's) form a set of their own:
    // PAGINA is the page's number in its set and PAGINAS the set's page count.
    int Conjunto = 0;
    int NumeroNoConjunto = 0;
    std::vector<TRelComando> Comandos;
    std::vector<QFont> Fontes;
    std::vector<QImage> Imagens;
    std::vector<std::shared_ptr<const TRelSimbolo>> Simbolos;

    int IndiceFonte(const QFont &pFonte);
};

// A match of a text search: the run and the characters found in it.
struct TRelOcorrencia {
    int Pagina = 0;    // 0-based
    int Comando = 0;   // index in the page's commands
    int Inicio = 0;    // first character in the run's text
    int Tamanho = 0;
    QRectF Ret;        // mm, the matched characters on the page
};

// The outcome of a generation: pages as display lists, published as they
// are laid out, and the lines of the layout's field export. Thread-safe for
// one generating thread and any number of readers.
class TRelDocumento {
public:
    QString Titulo() const;
    void SetTitulo(const QString &pValue);

    // Pages published so far.
    int QuantidadePaginas() const;
    std::shared_ptr<const TRelPaginaGerada> Pagina(int pIndice) const;
    // True once the last page is published (or the run was cancelled or failed).
    bool Concluido() const { return FConcluido.load(); }
    bool Cancelado() const { return FCancelado.load(); }
    QString Erro() const;
    // The page count of the whole document: the pages so far until it is complete.
    int TotalPaginas() const { return QuantidadePaginas(); }
    // The page count PAGINAS shows on a page: the pages of its set (so far).
    int TotalPaginas(const TRelPaginaGerada &pPagina) const;

    // A text run's text with its page's count in place of its mark.
    QString TextoFinal(const TRelPaginaGerada &pPagina, const TRelComando &pComando) const;
    // Where a run's text starts, its alignment reapplied to the final text.
    QPointF OrigemFinal(const TRelPaginaGerada &pPagina, const TRelComando &pComando) const;

    std::vector<TRelOcorrencia> Localizar(const QString &pTexto, Qt::CaseSensitivity pCaixa = Qt::CaseInsensitive) const;
    // Every text run of a page, top to bottom and left to right: what pdftotext would find.
    QString TextoDaPagina(int pIndice) const;

    // Field export: the header captions and one row per band print, as typed
    // values (numbers and dates of data fields) and as printed.
    QStringList CamposExportacao;
    std::vector<std::vector<Variant>> LinhasExportacao;
    std::vector<QStringList> TextosExportacao;
    QString CodificacaoExportacao;
    // Fixed-length settings of each column; empty for a delimited export.
    std::vector<int> TamanhosExportacao;
    std::vector<TRelAlinhamento> AlinhamentosExportacao;
    std::vector<QString> PreenchimentosExportacao;
    QString DelimitadorExportacao;
    QString QualificadorExportacao;
    bool CabecalhoExportacao = false;

    // Problems that did not stop the run (a barcode's data it cannot encode).
    QStringList Avisos() const;
    void Avisar(const QString &pAviso);

    // ---- For the generator --------------------------------------------------------
    void Publicar(std::shared_ptr<TRelPaginaGerada> pPagina);
    void Concluir(bool pCancelado, const QString &pErro = QString());
    // Runs on the generating thread after each page is published (viewer refresh, progress).
    std::function<void(int pPagina)> AoPublicarPagina;

private:
    mutable std::mutex FTrava;
    QString FTitulo;
    std::vector<std::shared_ptr<const TRelPaginaGerada>> FPaginas;
    std::vector<int> FPaginasPorConjunto;
    QStringList FAvisos;
    QString FErro;
    std::atomic<bool> FConcluido{false};
    std::atomic<bool> FCancelado{false};
};

// Text measuring in millimetres for one font, the same on every thread and
// device: the sum of the glyphs' design advances, which is also where the
// outputs place each glyph (TRelPintor::Glifos).
class TRelMetrica {
public:
    // The calling thread's metrics of pFonte, alive as long as the thread.
    static const TRelMetrica &De(const QFont &pFonte);
    explicit TRelMetrica(const QFont &pFonte);

    double Largura(const QString &pTexto) const;
    double Ascendente() const { return FAscendente; }
    double AlturaLinha() const { return FAlturaLinha; }
    // The font's glyph of each character and where it starts (mm from the text's
    // start); false when a character has no glyph of its own in the font.
    bool Glifos(const QString &pTexto, QList<quint32> &pIndices, QList<double> &pInicios) const;

private:
    struct TGlifo {
        quint32 Indice = 0;
        float Avanco = -1;  // mm; negative until read from the font
    };
    const TGlifo *Glifo(QChar pCaractere) const;

    QFontMetricsF FMetricas;
    QRawFont FFonteBruta;
    double FMmPorUnidade;
    double FAscendente;
    double FAlturaLinha;
    // Glyphs of the characters met so far, in blocks of 256 code points.
    mutable std::array<std::unique_ptr<std::array<TGlifo, 256>>, 256> FBlocos;
};

// One line of a text box as laid out: its text, its width and, justified, the extra
// width of each blank.
struct TLinhaTexto {
    QString Texto;
    double Largura = 0;
    double EspacoPalavra = 0;
};

namespace TRelMedidas {
// The lines of a text box: each paragraph on lines of its own and, with pQuebrar, wrapped
// at blanks to pLargura mm. Whoever sizes a box ahead of a run asks this, not a copy of it.
std::vector<TLinhaTexto> Quebrar(const TRelMetrica &pMetrica, const QString &pTexto, double pLargura, bool pQuebrar,
                                 bool pJustificar = false);
double Largura(const QFont &pFonte, const QString &pTexto);
double Ascendente(const QFont &pFonte);
double AlturaLinha(const QFont &pFonte);
// The millimetres pTexto's first pTamanho characters take from its start.
double LarguraInicio(const QFont &pFonte, const QString &pTexto, int pTamanho);
}  // namespace TRelMedidas
