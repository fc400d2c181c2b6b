#pragma once
#include <QByteArray>
#include <QHash>
#include <QString>
#include <functional>
#include <memory>

#include "TComponent.h"
#include "boleto/TDOZuBoletoFCClass.h"

class QIODevice;
class TAbsMemDataSet;
class TDOZuMail;
class TDOZuTitulo;
class TRelatorio;
class TRelDocumento;
class TRelTexto;

// The boleto component's print component on the band-report engine: each output call makes
// a report form, picks the form's report by LayOut, applies the print settings and sends the
// report to the printer (by queue name), to the modal preview, to a PDF file or stream, to
// HTML or to one JPEG per page; then the form goes.
class TDOZuBoletoFCFortes : public TDOZuBoletoFCClass {
public:
    TDOZuBoletoFCFortes() = default;

    void Imprimir() override;
    // PDF only: "Impressão por Stream apenas para o Filtro PDF." otherwise.
    void Imprimir(QIODevice *AStream) override;

    // The report that prints a layout ("LayoutBoleto" for the four standard layouts).
    static QString NomeRelatorio(TDOZuBolLayOut ALayOut);

    // The program's print of a component's titles: the standard layout with the PIX band,
    // 3 mm margins and the full-width bank logos; a PDF "Boleto<id>.pdf" in the temporary
    // folder (its name returned), a printer by name, the modal preview, or a preview inside
    // the main window that outlives the call. That preview is a tab named "ImpBoleto_" and a
    // number, captioned ATitulo (" - n" when n such tabs already show it); given AManter, the
    // component lives on with it and its e-mail button mails the boletos through the component.
    static QString ImprimirNoPrograma(TDOZuBoleto &ABoleto, bool AGerarPDF, qint32 AContaParcelaID, bool AModal,
                                      const QString &AImpressora, const QString &ATitulo,
                                      std::shared_ptr<TDOZuBoleto> AManter = {});
    // The mail component the program's boleto e-mails go through (the messaging services fill
    // it at start with the user's account); unset, the e-mail has no mail component.
    static std::function<std::unique_ptr<TDOZuMail>()> &NovoMail();
    // The boletos of ABoleto by e-mail: the payers' addresses offered for the operator to
    // confirm or change, then the component's EnviarEmail with the PDF. False when cancelled.
    static bool EnviarEmailPeloOperador(TDOZuBoleto &ABoleto, const QString &AAssunto);

private:
    void Executar(QIODevice *AStream);
};

// The report form of one output run: the seven reports shipped with the program, one record
// per title printed with every field already in its printed form (the field rules), and the
// handlers that pick the bank logo, the optional bands of the standard layout, the CIP boxes
// and the PIX QR code. Owned by the viewer once a preview took it.
class TDOZuBoletoFCFortesFr : public TComponent {
public:
    explicit TDOZuBoletoFCFortesFr(TDOZuBoletoFCFortes &AFC, TComponent *AOwner = nullptr);
    ~TDOZuBoletoFCFortesFr() override;
    // A preview that outlives its caller keeps the print component with the form.
    void ManterComponente(std::unique_ptr<TDOZuBoletoFCFortes> AFC) { FProprio = std::move(AFC); }
    void ManterBoleto(std::shared_ptr<TDOZuBoleto> ABoleto) { FBoleto = std::move(ABoleto); }
    TDOZuBoleto *BoletoMantido() const { return FBoleto.get(); }

    // The report of the component's layout, its records loaded.
    TRelatorio &Relatorio() { return *FRelatorio; }
    TAbsMemDataSet &Registros() { return *FRegistros; }
    // The pages; the report's own failure is raised, never an empty run.
    std::shared_ptr<TRelDocumento> Preparar();

    // The printed texts of a title, as the bands show them.
    static QString CodigoBanco(int ANumero, int ADigito);
    static QString DataOuBranco(double AData);
    static QString Valor(double AValor);

private:
    void CriarCampos();
    void CarregarRegistros();
    void GravarRegistro(TDOZuTitulo &ATitulo, int AIndice);
    void LigarEventos();
    QByteArray Logo(int ANumeroBanco);
    QByteArray LogoEmpresa(const QString &AArquivo);

    std::shared_ptr<TDOZuBoleto> FBoleto;
    std::unique_ptr<TDOZuBoletoFCFortes> FProprio;
    TDOZuBoletoFCFortes &FFC;
    TAbsMemDataSet *FRegistros;
    std::unique_ptr<TRelatorio> FRelatorio;
    QHash<int, QByteArray> FLogos;
    QHash<QString, QByteArray> FLogosEmpresa;
    TRelTexto *FDetalhe = nullptr;
};
