#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <map>
#include <memory>

#include "TComponent.h"

class TAbsMemDataSet;
class TRelatorio;

// Pictures of the dashboard on paper: the whole page as one tall picture, the screen
// of a tab, and six fixed sets of chart pictures. Each report prints its detail band
// once (one record in memory) under a header with the company, the print time and
// the page count. A print hands the module to the report viewer, which frees it with
// its preview; a picture that cannot be read raises before the preview opens.
class TDMRel_Dashboard : public TComponent {
public:
    explicit TDMRel_Dashboard(TComponent *AOwner = nullptr);
    ~TDMRel_Dashboard() override;

    QString ImprimirDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem, double pLargura,
                           double pAltura);
    // ImprimirDashboard's layout step: picture, band and page sized, no preview.
    void PrepararDashboard(const QString &pCaption, const QString &pEmpresa, const QString &pImagem, double pLargura,
                           double pAltura);
    QString ImprimirAba(const QString &pCaption, const QString &pEmpresa, const QString &pImagem);
    // The pictures in the order of their layout's boxes.
    QString ImprimirGraficosVenda(const QString &pEmpresa, const QList<QImage> &pImagens);
    QString ImprimirGraficosVendaNFE(const QString &pEmpresa, const QList<QImage> &pImagens);
    QString ImprimirGraficosCliente(const QString &pEmpresa, const QList<QImage> &pImagens);
    QString ImprimirGraficosProduto(const QString &pEmpresa, const QList<QImage> &pImagens);
    QString ImprimirGraficosZelnarCash(const QList<QImage> &pImagens);
    QString ImprimirGraficosCheckout(const QString &pEmpresa, const QList<QImage> &pImagens);

    // Instead of a preview, the operations above lay the report out into a PDF in
    // pPasta and return its name (tests, and whoever wants the page without a
    // preview); the viewer frees the module all the same. A preview returns empty.
    void SetPastaArquivo(const QString &pPasta) { FPastaArquivo = pPasta; }

    TRelatorio &Relatorio(const QString &pNome);
    QString Empresa() const { return FEmpresa; }

private:
    void Conjunto(const QString &pRelatorio, const QStringList &pImagens, const QList<QImage> &pBitmaps);
    QString Abrir(const QString &pRelatorio, const QString &pCaption);

    std::unique_ptr<TAbsMemDataSet> FDtSet;
    std::map<QString, std::unique_ptr<TRelatorio>> FRelatorios;
    QString FEmpresa;
    QString FPastaArquivo;
};
