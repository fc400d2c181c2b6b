#pragma once
#include <QObject>
#include <QString>

class TDOZuDFe;
class TDOZuGNRE;
class TGNRERetorno;

// The base of the GNRE guide printers: the link to a GNRE component, the printing options
// and the two operations a concrete printer implements. A QObject, so the component it is
// linked to forgets it when it is destroyed.
class TDOZuGNREGuiaClass : public QObject {
public:
    TDOZuGNREGuiaClass() = default;
    ~TDOZuGNREGuiaClass() override;

    // Null AGuia: every returned guide.
    virtual void ImprimirGuia(TGNRERetorno *AGuia = nullptr);
    virtual void ImprimirGuiaPDF(TGNRERetorno *AGuia = nullptr);

    TDOZuGNRE *DOZuGNRE() const { return FDOZuGNRE; }
    // Anything but a GNRE component is refused; both sides end up pointing at each other.
    void SetDOZuGNRE(TDOZuDFe *AValue);

    // Empty: the program's folder and "pdf", created when missing.
    QString PathPDF() const;
    void SetPathPDF(const QString &AValue);

    QString Sistema, Usuario, ArquivoPDF, Impressora, Fax, Site, Email;
    bool MostrarPreview = true;
    bool MostrarStatus = true;
    int NumCopias = 1;
    double MargemInferior = 8.0;
    double MargemSuperior = 8.0;
    double MargemEsquerda = 6.0;
    double MargemDireita = 5.1;

private:
    friend class TDOZuGNRE;
    TDOZuGNRE *FDOZuGNRE = nullptr;
    QString FPathPDF;
};
