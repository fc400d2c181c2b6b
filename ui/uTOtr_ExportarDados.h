#pragma once
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "StdCtrls.h"
#include "TForm.h"

class QObject;
class QWidget;
class TDBGrid;
class TcxGrid;

// A grid's records as a CSV or HTML file, saved where the operator chooses or
// handed to an e-mail or WhatsApp message.
enum TTipoArquivo { TTpArq_CSV, TTpArq_HTML };
enum TTipoGrid { TTpGrd_DBGrid, TTpGrd_CxGrid };

// The writers of data grids: visible columns in grid order, a record a line.
class TJvDBGridExport {
public:
    TJvDBGridExport() = delete;
    // Titles joined by the separator; then per record each visible column's
    // value (quoted, inner quotes doubled) followed by the separator; CR LF lines.
    static QString TextoCSV(TDBGrid *pGrid, const QString &pSeparador = QStringLiteral(";"));
    static QString TextoHTML(TDBGrid *pGrid);
};

// The DevExpress grid's own export: the active view's shown columns, every
// record, ";" between values (quoted when they hold one), CR LF lines.
class TcxGridExport {
public:
    TcxGridExport() = delete;
    static QString TextoCSV(TcxGrid *pGrid, const QString &pSeparador = QStringLiteral(";"));
    static QString TextoHTML(TcxGrid *pGrid);
};

// Writes a grid of one kind; the dialog picks the kind by the grid.
class TOtr_ExportarDados : public TComponent {
public:
    using TComponent::TComponent;
    // Where the messaging units take a written file; the dialog's buttons stay hidden while unset.
    using TEnviarArquivo = std::function<void(const QString &pArquivo)>;
    static TEnviarArquivo &EnviarEmail();
    static TEnviarArquivo &EnviarWhatsApp();
    static TEnviarArquivo &EnviarGoogleDrive();

    QWidget *Grid() const { return FGrid; }
    void SetGrid(QWidget *pGrid) { FGrid = pGrid; }
    // A blank pFilename asks the operator where; false when nothing was written and the dialog stays.
    virtual bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename);
    // A temporary "Dados{GUID}.CSV" or ".HTML" handed to the e-mail or WhatsApp form; the file name.
    QString Email(TTipoArquivo pTipoArquivo);
    QString WhatsApp(TTipoArquivo pTipoArquivo);
    QString GoogleDrive(TTipoArquivo pTipoArquivo);

protected:
    QPointer<QWidget> FGrid;

private:
    QString Compartilhar(TTipoArquivo pTipoArquivo, const TEnviarArquivo &pEnviar);
};

class TOtr_ExportarDadosDBGrid : public TOtr_ExportarDados {
public:
    using TOtr_ExportarDados::TOtr_ExportarDados;
    bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) override;
};

// Cancelling the save dialog writes nothing but still closes the export dialog.
class TOtr_ExportarDadosCxGrid : public TOtr_ExportarDados {
public:
    using TOtr_ExportarDados::TOtr_ExportarDados;
    bool Salvar(TTipoArquivo pTipoArquivo, const QString &pFilename) override;
};

// "Exportar Dados": the file type, "Salvar Arquivo", and sharing by "Email", "WhatsApp" or
// "Google Drive".
class TfOtr_ExportarDados : public TForm {
    Q_OBJECT
public:
    TfOtr_ExportarDados(TComponent *AOwner, TTipoGrid pTipoGrid);
    TTipoGrid TipoGrid() const { return FTipoGrid; }
    TOtr_ExportarDados *ExportarDados() const { return FExportarDados; }

    TPanel *Pnl_Tipo = nullptr;
    TLabel *Lbl_Tipo = nullptr;
    TComboBox *CmbBox_Tipo = nullptr;
    TButton *Btn_Salvar = nullptr;
    TPanel *Pnl_Compartilhar = nullptr;
    TLabel *Lbl_Compartilhar = nullptr;
    TButton *Btn_EnviarEmail = nullptr;
    TButton *Btn_EnviarWhatsapp = nullptr;
    TButton *Btn_EnviarGoogleDrive = nullptr;

private:
    TTipoGrid FTipoGrid;
    TOtr_ExportarDados *FExportarDados = nullptr;
};

class TOtr_ExportarDadosClass {
public:
    TOtr_ExportarDadosClass() = delete;
    // "Não há dados para exportar." for a grid without rows; else the export dialog.
    static void ExportarDados(TDBGrid *pGrid);
    // Only a missing grid has nothing to export: an empty one still opens the dialog.
    static void ExportarDadosCxGrid(TcxGrid *pGrid);
    // Writes the file (Windows-1252, as spreadsheets on the operator's side expect).
    static bool Salvar(TDBGrid *pGrid, TTipoArquivo pTipo, const QString &pFilename);
    // A file in the temporary folder, removed when the program ends.
    static QString ArquivoTemporario(TTipoArquivo pTipo);
    static void MenuItemExportaDBGridClick(QObject *Sender);
    static void MenuItemExportaCxGridClick(QObject *Sender);
};
