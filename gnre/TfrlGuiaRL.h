#pragma once
#include <QHash>
#include <QList>
#include <QString>
#include <memory>

#include "TComponent.h"

class TAbsMemDataSet;
class TGNRERetorno;
class TRelatorio;

// The official portrait guide of a returned GNRE guide, three copies on an A4 page, as a
// layout of our report format: one page per guide of the data set. TfrlGuiaRL holds the
// report, the guide rows and the printing options; TfrlGuiaRLRetrato is the portrait layout.
class TfrlGuiaRL : public TComponent {
public:
    TfrlGuiaRL(TComponent *AOwner, const QString &ALayout);
    ~TfrlGuiaRL() override;

    // The guide printed on a printer (blank: the default one) or, with APreview, in a modal
    // preview. AEmail and the other contact texts are kept; the portrait layout prints none.
    static void Imprimir(TComponent *AOwner, const TGNRERetorno &AGNRe, const QString &AEmail, const QString &AFax,
                         int ANumCopias, const QString &ASistema, const QString &ASite, const QString &AUsuario,
                         bool APreview, double AMargemSuperior, double AMargemInferior, double AMargemEsquerda,
                         double AMargemDireita, const QString &AImpressora, bool APrintDialog);
    // The guide written as a PDF file.
    static void SavePDF(TComponent *AOwner, const QString &AFile, const TGNRERetorno &AGNRe, const QString &AEmail,
                        const QString &AFax, int ANumCopias, const QString &ASistema, const QString &ASite,
                        const QString &AUsuario, double AMargemSuperior, double AMargemInferior,
                        double AMargemEsquerda, double AMargemDireita);

    // The texts a guide prints in each copy, by data label.
    static QHash<QString, QString> TextosGuia(const TGNRERetorno &AGNRe);
    // One page per guide; the pages, in guide order.
    void Carregar(const QList<const TGNRERetorno *> &AGuias);
    void GravarPDF(const QString &AFile);
    TRelatorio &Relatorio() { return *FRelatorio; }

    QString FEmail, FFax, FSistema, FSite, FUsuario, FImpressora;
    int FNumCopias = 1;
    double FMargemSuperior = 0, FMargemInferior = 0, FMargemEsquerda = 0, FMargemDireita = 0;

private:
    void AplicarMargens();

    std::unique_ptr<TRelatorio> FRelatorio;
    TAbsMemDataSet *FDtSet = nullptr;
};

class TfrlGuiaRLRetrato : public TfrlGuiaRL {
public:
    explicit TfrlGuiaRLRetrato(TComponent *AOwner = nullptr)
        : TfrlGuiaRL(AOwner, QStringLiteral(":/gnre/relatorios/GuiaGNRERetrato.zrl"))
    {
    }
};
