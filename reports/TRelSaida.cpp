#include "reports/TRelSaida.h"

#include "reports/TRelSaidaHTML.h"
#include "reports/TRelSaidaImagem.h"
#include "reports/TRelSaidaPDF.h"
#include "reports/TRelSaidaRTF.h"
#include "reports/TRelSaidaTexto.h"
#include "reports/TRelSaidaXLSX.h"
#include "uT_TipoComumException.h"
#include "enums/TExportarRel.h"

const TRelFormatoArquivo &TRelSaida::Formato(TExportarRel pFormato)
{
    // TExportarRel order. Excel is XLSX under its own extension: an .xls name on
    // XLSX content makes spreadsheet programs warn that the file is damaged.
    static constexpr TRelFormatoArquivo kFormatos[] = {
        {"PDF", "pdf", "PDF", "Pdf (*.pdf)|*.pdf", "application/pdf"},
        {"DOC (Word)", "doc", "DOC", "txt (*.doc)|*.doc", "application/msword"},
        {"Excel (Data)", "xlsx", "XLSData", "xlsx (*.xlsx)|*.xlsx",
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {"RTF", "RTF", "RTFFile", "rtf (*.rtf)|*.rtf", "application/rtf"},
        {"HTML", "html", "HTMLFile", "html (*.html)|*.html", "text/html"},
        {"JPEG", "jpg", "JPEG", "bmp (*.jpg)|*.jpg", "image/jpeg"},
        {"Text", "txt", "TextFile", "txt (*.txt)|*.txt", "text/plain"},
        {"Excel", "xlsx", "XLSReport", "xlsx (*.xlsx)|*.xlsx",
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
    };
    static_assert(std::size(kFormatos) == size_t(EnumCount<TExportarRel>()));
    return kFormatos[size_t(pFormato)];
}

QStringList TRelSaida::Gravar(const TRelDocumento &pDocumento, TExportarRel pFormato, const QString &pArquivo)
{
    return Gravar(pDocumento, QLatin1String(Formato(pFormato).Dispositivo), pArquivo);
}

QStringList TRelSaida::Gravar(const TRelDocumento &pDocumento, const QString &pDispositivo, const QString &pArquivo)
{
    const QString d = pDispositivo;
    if (d == QLatin1String("PDF"))
        TRelSaidaPDF::Gravar(pDocumento, pArquivo);
    else if (d == QLatin1String("JPEG"))
        return TRelSaidaImagem::GravarJPEG(pDocumento, pArquivo);
    else if (d == QLatin1String("TextFile"))
        TRelSaidaTexto::GravarPaginas(pDocumento, pArquivo);
    else if (d == QLatin1String("ReportTextFile"))
        TRelSaidaTexto::GravarCampos(pDocumento, pArquivo);
    else if (d == QLatin1String("HTMLFile"))
        TRelSaidaHTML::Gravar(pDocumento, pArquivo);
    else if (d == QLatin1String("RTFFile") || d == QLatin1String("DOC"))
        TRelSaidaRTF::Gravar(pDocumento, pArquivo);
    else if (d == QLatin1String("XLSReport"))
        TRelSaidaXLSX::GravarPaginas(pDocumento, pArquivo);
    else if (d == QLatin1String("XLSData"))
        TRelSaidaXLSX::GravarDados(pDocumento, pArquivo);
    else
        throw TExceptionValidacao(QStringLiteral("Formato de saída de relatório desconhecido: %1").arg(pDispositivo));
    return {pArquivo};
}
