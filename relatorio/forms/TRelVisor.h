#pragma once
#include <QScrollArea>
#include <memory>
#include <vector>

#include "reports/TRelDocumento.h"

// The preview area of a report window: one page of a generated document at a
// time, drawn by TRelPintor on a grey desk, zoomed to the page width, the whole
// page, 100 % or a given percentage, with the matches of a text search marked.
// Pages may still be coming: the area shows those published so far.
class TRelVisor : public QScrollArea {
    Q_OBJECT
public:
    enum TZoom { zsPageWidth, zsWholePage, zs100Percent, zsPercentage };

    explicit TRelVisor(QWidget *AParent = nullptr);
    ~TRelVisor() override;

    void SetDocumento(std::shared_ptr<TRelDocumento> pDocumento);
    const std::shared_ptr<TRelDocumento> &Documento() const { return FDocumento; }
    // Releases the document (the preview discarded).
    void Limpar();

    // 1-based, as the page box shows it; 0 without pages.
    int AbsolutePageNo() const { return FPagina + 1; }
    int QuantidadePaginas() const;
    void GotoPage(int pPagina);  // 1-based; clamped to the pages published
    void FirstPage();
    void PriorPage();
    void NextPage();
    void LastPage();

    TZoom ZoomSetting() const { return FZoom; }
    void SetZoomSetting(TZoom pZoom);
    void SetZoomPercentage(int pPercentual);
    // The zoom in effect, in percent of the page's real size.
    int CalculatedZoom() const;
    void VerticalScroll(int pDelta);

    // Marks the matches and shows the first; returns how many there are.
    int Localizar(const QString &pTexto);
    // The next (or previous) match, wrapping; false without matches.
    bool LocalizarProximo(bool pAvancar = true);
    int QuantidadeOcorrencias() const { return int(FOcorrencias.size()); }
    int OcorrenciaAtual() const { return FOcorrencia; }

    QString Status() const;
    // The document published pages or finished: counts and status follow.
    void Atualizar();

signals:
    void PageChange();
    void StatusChange();

protected:
    void resizeEvent(QResizeEvent *AEvent) override;

private:
    friend class TRelVisorFolha;
    double Escala() const;  // pixels per millimetre
    void Reajustar();
    void PintarFolha(QPainter &pPainter);

    class TRelVisorFolha *FFolha = nullptr;
    std::shared_ptr<TRelDocumento> FDocumento;
    int FPagina = 0;
    TZoom FZoom = zs100Percent;
    int FPercentual = 100;
    std::vector<TRelOcorrencia> FOcorrencias;
    int FOcorrencia = -1;
};
