#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "DOZuDFeTipos.h"
#include "DateUtils.h"

class TDOZuDFeDANFeReport;
class TNFe;
class TRelDocumento;
class TRelatorio;

// What a DANFE shows beyond the document itself.
struct TDanfeOpcoes {
    // The company's logo (file bytes); empty: none.
    QByteArray Logo;
    bool Cancelada = false;
    bool Denegada = false;
    // A warning line over the additional information (a supplier's document, say).
    QString Aviso;
    // A DANFE of a document the authority has not authorised (a pending invoice's preview).
    bool SemValorFiscal = false;
    // The report whose options and text rules decide the item texts, the issuer's name and
    // the notes, read only while the DANFE is built; none: the rules with their defaults.
    const TDOZuDFeDANFeReport *Regras = nullptr;
};

// The NF-e DANFE of the national manual, laid out by the report engine from the layouts
// built into the library (portrait, landscape and the simplified label) and filled from
// the document model: receipt stub on the first sheet, issuer with logo, entry/exit,
// number, series, sheet "n/m", the Code 128 key barcode and the key in groups of four,
// nature of operation and protocol, recipient, invoice and duplicates, tax totals,
// carrier and volumes, items over as many sheets as they take, ISSQN, additional
// information and the tax office's area. Test environment, cancelled and denied
// documents carry their marks; FS and FS-DA show the contingency data as a second
// barcode instead of a protocol.
class TDanfeNFe {
public:
    static std::shared_ptr<TRelDocumento> Gerar(const TNFe &ANFe, TDOZuTipoImpressao ATipo,
                                                const TDanfeOpcoes &AOpcoes = {});
    static std::shared_ptr<TRelDocumento> GerarSimplificado(const TNFe &ANFe, const TDanfeOpcoes &AOpcoes = {});
    // Writes the pages as PDF; a failure leaves no file behind and raises.
    static void GravarPDF(const TRelDocumento &ADocumento, const QString &AArquivo);
    // Sends the pages to a CUPS queue by name.
    static void Imprimir(const TRelDocumento &ADocumento, const QString &AImpressora);

    // The 44 digits of the document's key: its Id, else its protocol's, else its fields'.
    static QString Chave(const TNFe &ANFe);
    // The 44 digits in groups of four, as the DANFE prints them.
    static QString ChaveFormatada(const QString &AChave);
    // Money as the DANFE prints it: "1.234,56".
    static QString Valor(double AValor, int ACasas = 2);
    // The decimal places a value needs, at least AMinimo and at most AMaximo.
    static int CasasNecessarias(double AValor, int AMinimo, int AMaximo);
    // A quantity or unit price: the decimals it has, at least ACasas and at most 10.
    static QString Quantidade(double AValor, int ACasas);
    // "12.345.678/0001-90" or "123.456.789-01"; anything else as it stands.
    static QString CNPJCPF(const QString &ADocumento);
    // "000.001.234"
    static QString Numero9(int ANumero);
    // dd/mm/yyyy and hh:nn:ss; empty for no date.
    static QString Data(TDateTime AData);
    static QString Hora(TDateTime AData);
    // True for the forms of issue whose DANFE carries the contingency data (FS, FS-DA).
    static bool ContingenciaEmPapel(const TNFe &ANFe);
};

// One DANFE ready to run: the layout with its data, for the report viewer, which runs it
// itself. The report and its data live as long as this object.
class TDanfeRelatorio {
public:
    TDanfeRelatorio(const TNFe &ANFe, TDOZuTipoImpressao ATipo, const TDanfeOpcoes &AOpcoes = {});
    ~TDanfeRelatorio();
    TDanfeRelatorio(const TDanfeRelatorio &) = delete;
    TDanfeRelatorio &operator=(const TDanfeRelatorio &) = delete;

    TRelatorio &Relatorio() { return *FRelatorio; }
    std::shared_ptr<TRelDocumento> Gerar();

private:
    class TDados;
    std::unique_ptr<TRelatorio> FRelatorio;
    std::unique_ptr<TDados> FDados;
};
