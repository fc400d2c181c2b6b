#pragma once
#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QRectF>
#include <QString>
#include <functional>
#include <memory>

#include "reports/TRelTipos.h"

class TRelBanda;
class TRelVisitante;
class TRelItem;

using TRelItemEvent = std::function<void(TRelItem *Sender)>;

// What a band holds. Position and size are millimetres from the band's top
// left corner (the column's, in a multi-column band).
class TRelItem {
public:
    virtual ~TRelItem();
    TRelItem(const TRelItem &) = delete;
    TRelItem &operator=(const TRelItem &) = delete;

    // The word that introduces the item in a layout file.
    virtual const char *Tipo() const = 0;
    // A new item of a layout word, or nullptr for a word that names none.
    static std::unique_ptr<TRelItem> Criar(const QString &pTipo);

    QString Nome() const { return FNome; }
    void SetNome(const QString &pValue) { FNome = pValue; }
    double X() const { return FX; }
    double Y() const { return FY; }
    double Largura() const { return FLargura; }
    double Altura() const { return FAltura; }
    void SetPosicao(double pX, double pY, double pLargura, double pAltura);
    void SetX(double pValue) { FX = pValue; }
    void SetY(double pValue) { FY = pValue; }
    QRectF Retangulo() const { return QRectF(FX, FY, FLargura, FAltura); }
    bool Visivel() const { return FVisivel; }
    void SetVisivel(bool pValue) { FVisivel = pValue; }
    TRelBanda *Banda() const { return FBanda; }
    void SetBanda(TRelBanda *pBanda) { FBanda = pBanda; }
    // The region of the band the item belongs to, by name; empty for none.
    QString Regiao() const { return FRegiao; }
    void SetRegiao(const QString &pValue) { FRegiao = pValue; }

    virtual void Propriedades(TRelVisitante &pVisitante);

    // Runs before each print of the item; it may change the item (visibility,
    // text, barcode data), as the change lasts until changed again.
    TRelItemEvent BeforePrint;

protected:
    TRelItem() = default;

private:
    QString FNome;
    double FX = 0;
    double FY = 0;
    double FLargura = 0;
    double FAltura = 0;
    bool FVisivel = true;
    QString FRegiao;
    TRelBanda *FBanda = nullptr;
};

// A named part of a band whose items a handler shows, hides or moves as one.
// Its items keep their band positions in the layout and follow the region by
// as much as it moved from its own; a hidden region hides them all (and the
// regions inside it). What a handler does lasts for the band print under way:
// the next print of the band starts from the layout again.
class TRelRegiao : public TRelItem {
public:
    const char *Tipo() const override { return "regiao"; }
};

// An item whose content is a text, a field or an expression (the first of
// expression, field and text that is set).
class TRelItemDados : public TRelItem {
public:
    QString Texto() const { return FTexto; }
    void SetTexto(const QString &pValue) { FTexto = pValue; }
    QString Campo() const { return FCampo; }
    void SetCampo(const QString &pValue) { FCampo = pValue; }
    // The pipeline of the field; empty for the band's own.
    QString Pipeline() const { return FPipeline; }
    void SetPipeline(const QString &pValue) { FPipeline = pValue; }
    QString Expressao() const { return FExpressao; }
    void SetExpressao(const QString &pValue) { FExpressao = pValue; }
    // FormatFloat or FormatDateTime mask applied to a number or a date.
    QString Formato() const { return FFormato; }
    void SetFormato(const QString &pValue) { FFormato = pValue; }

    void Propriedades(TRelVisitante &pVisitante) override;

private:
    QString FTexto;
    QString FCampo;
    QString FPipeline;
    QString FExpressao;
    QString FFormato;
};

class TRelTexto;
using TRelGetTextEvent = std::function<void(TRelTexto *Sender, QString &Text)>;

// A line of text: a label, a data field or a calculated value.
class TRelTexto : public TRelItemDados {
public:
    TRelTexto() : TRelTexto(false) {}
    const char *Tipo() const override { return "texto"; }

    TRelFonte &Fonte() { return FFonte; }
    const TRelFonte &Fonte() const { return FFonte; }
    TRelAlinhamento Alinhamento() const { return FAlinhamento; }
    void SetAlinhamento(TRelAlinhamento pValue) { FAlinhamento = pValue; }
    TRelAlinhamentoVertical AlinhamentoVertical() const { return FAlinhamentoVertical; }
    void SetAlinhamentoVertical(TRelAlinhamentoVertical pValue) { FAlinhamentoVertical = pValue; }
    // Breaks lines at blanks to fit the width; a word longer than the width is cut by the box.
    bool QuebraLinha() const { return FQuebraLinha; }
    void SetQuebraLinha(bool pValue) { FQuebraLinha = pValue; }
    // The band grows to show every line.
    bool Esticar() const { return FEsticar; }
    void SetEsticar(bool pValue) { FEsticar = pValue; }
    // Grows as much as its band does, so the cells of a row keep one height (and their
    // borders one line) beside a text that wrapped.
    bool EsticarComBanda() const { return FEsticarComBanda; }
    void SetEsticarComBanda(bool pValue) { FEsticarComBanda = pValue; }
    QColor Fundo() const { return FFundo; }
    void SetFundo(const QColor &pValue) { FFundo = pValue; }
    quint8 Bordas() const { return FBordas; }
    void SetBordas(quint8 pValue) { FBordas = pValue; }
    QColor CorBorda() const { return FCorBorda; }
    void SetCorBorda(const QColor &pValue) { FCorBorda = pValue; }
    double EspessuraBorda() const { return FEspessuraBorda; }
    void SetEspessuraBorda(double pValue) { FEspessuraBorda = pValue; }
    // Blank space kept inside the box, on every side.
    double Margem() const { return FMargem; }
    void SetMargem(double pValue) { FMargem = pValue; }
    // A quarter turn: 90 reads upwards, 270 downwards; the line runs along the box's height,
    // on one line, and the box does not grow.
    int Rotacao() const { return FRotacao; }
    void SetRotacao(int pValue) { FRotacao = pValue; }

    void Propriedades(TRelVisitante &pVisitante) override;

    // Runs with the text about to print; the handler may replace it.
    TRelGetTextEvent OnGetText;

protected:
    explicit TRelTexto(bool pMemo);

private:
    bool FMemo;
    TRelFonte FFonte;
    TRelAlinhamento FAlinhamento = TRelAlinhamento::Esquerda;
    TRelAlinhamentoVertical FAlinhamentoVertical = TRelAlinhamentoVertical::Topo;
    bool FQuebraLinha;
    bool FEsticar;
    bool FEsticarComBanda = false;
    QColor FFundo;
    quint8 FBordas = 0;
    QColor FCorBorda = Qt::black;
    double FEspessuraBorda = 0.2;
    double FMargem = 0;
    int FRotacao = 0;
};

// Several lines of text: wraps at the width and makes its band grow by default.
class TRelMemo : public TRelTexto {
public:
    TRelMemo() : TRelTexto(true) {}
    const char *Tipo() const override { return "memo"; }
};

enum class TRelTipoForma : quint8 {
    Retangulo, RetanguloArredondado, Elipse, LinhaHorizontal, LinhaVertical, LinhaDiagonal, LinhaDiagonalInversa
};
inline constexpr const char *kRelTiposForma[] = {"retangulo",       "retangulo-arredondado", "elipse",
                                                 "linha-horizontal", "linha-vertical",        "linha-diagonal",
                                                 "linha-diagonal-inversa"};
enum class TRelEstiloLinha : quint8 { Solida, Tracejada, Pontilhada };
inline constexpr const char *kRelEstilosLinha[] = {"solida", "tracejada", "pontilhada"};

// Rectangles, ellipses and lines. A horizontal line runs along the box's top,
// a vertical one along its left side.
class TRelForma : public TRelItem {
public:
    const char *Tipo() const override { return "forma"; }
    TRelTipoForma Forma() const { return FForma; }
    void SetForma(TRelTipoForma pValue) { FForma = pValue; }
    QColor CorLinha() const { return FCorLinha; }
    void SetCorLinha(const QColor &pValue) { FCorLinha = pValue; }
    // Zero draws no outline.
    double Espessura() const { return FEspessura; }
    void SetEspessura(double pValue) { FEspessura = pValue; }
    TRelEstiloLinha EstiloLinha() const { return FEstiloLinha; }
    void SetEstiloLinha(TRelEstiloLinha pValue) { FEstiloLinha = pValue; }
    QColor Preenchimento() const { return FPreenchimento; }
    void SetPreenchimento(const QColor &pValue) { FPreenchimento = pValue; }
    double Raio() const { return FRaio; }
    void SetRaio(double pValue) { FRaio = pValue; }

    void Propriedades(TRelVisitante &pVisitante) override;

private:
    TRelTipoForma FForma = TRelTipoForma::Retangulo;
    QColor FCorLinha = Qt::black;
    double FEspessura = 0.2;
    TRelEstiloLinha FEstiloLinha = TRelEstiloLinha::Solida;
    QColor FPreenchimento;
    double FRaio = 2;
};

enum class TRelAjusteImagem : quint8 { Esticar, Proporcional, Original };
inline constexpr const char *kRelAjustesImagem[] = {"esticar", "proporcional", "original"};

// A picture: the layout's own, or a binary field of each row (format read
// from the bytes). A row without a picture prints nothing.
class TRelImagem : public TRelItem {
public:
    const char *Tipo() const override { return "imagem"; }
    QString Campo() const { return FCampo; }
    void SetCampo(const QString &pValue) { FCampo = pValue; }
    QString Pipeline() const { return FPipeline; }
    void SetPipeline(const QString &pValue) { FPipeline = pValue; }
    // The encoded picture (PNG, JPEG...) kept in the layout.
    QByteArray Dados() const { return FDados; }
    void SetDados(const QByteArray &pValue);
    TRelAjusteImagem Ajuste() const { return FAjuste; }
    void SetAjuste(TRelAjusteImagem pValue) { FAjuste = pValue; }
    bool Centralizar() const { return FCentralizar; }
    void SetCentralizar(bool pValue) { FCentralizar = pValue; }

    // The decoded picture of Dados (decoded once).
    QImage ImagemFixa() const;

    void Propriedades(TRelVisitante &pVisitante) override;

private:
    QString FCampo;
    QString FPipeline;
    QByteArray FDados;
    TRelAjusteImagem FAjuste = TRelAjusteImagem::Esticar;
    bool FCentralizar = true;
    mutable QImage FImagem;
    mutable bool FDecodificada = false;
};
