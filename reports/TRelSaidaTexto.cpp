/*
 * Turns a laid-out report into plain text in two independent ways. TextoPaginas rebuilds each page
 * on a character grid, deriving line numbers from the baselines first and then placing the texts,
 * while TextoCampos writes the export rows as delimited or fixed-width records. Both return the
 * text in memory; the Gravar methods encode it and pass the bytes to GravarArquivo, which throws
 * when the file can't be written.
 */
#include "reports/TRelSaidaTexto.h"

#include <QSaveFile>
#include <algorithm>
#include <cmath>
#include <vector>

#include "Windows1252.h"
#include "reports/TRelDocumento.h"
#include "uT_TipoComumException.h"

namespace {

constexpr double kColuna = 25.4 / 10;  // mm per character
constexpr double kLinha = 25.4 / 6;    // mm per line

void GravarArquivo(const QString &pArquivo, const QByteArray &pBytes)
{
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
    // short write leaves an existing file as it was.
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(pBytes) != pBytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, f.errorString()));
}

}  // namespace

QString TRelSaidaTexto::TextoPaginas(const TRelDocumento &pDocumento)
{
    QString lSaida;
    for (int p = 0; p < pDocumento.QuantidadePaginas(); ++p) {
        const auto lPagina = pDocumento.Pagina(p);
        // Baselines in page order become lines; a gap keeps as many blank lines as it spans.
        std::vector<double> lBases;
        for (const TRelComando &c : lPagina->Comandos)
            if (c.Tipo == TRelComando::Texto)
                lBases.push_back(c.Origem.y());
        std::sort(lBases.begin(), lBases.end());
        std::vector<std::pair<double, int>> lGrade;  // baseline, line
        for (double y : lBases) {
            // Baselines less than 1 mm below the one that opened the line share it. The distance
            // is taken from that first baseline, so a run of close ones can't stretch a line: 10.0
            // and 10.8 share, 11.2 opens another.
            if (!lGrade.empty() && y - lGrade.back().first < 1.0)
                continue;
            const int lLinha = lGrade.empty() ? std::max(0, int(std::lround(y / kLinha)) - 1)
                                              : lGrade.back().second +
                                                    std::max(1, int(std::lround((y - lGrade.back().first) / kLinha)));
            lGrade.emplace_back(y, lLinha);
        }
        const auto lLinhaDe = [&](double y) {
            int lLinha = 0;
            for (const auto &[b, l] : lGrade)
                if (y >= b - 1e-9)
                    lLinha = l;
            return lLinha;
        };
        QStringList lLinhas;
        for (const TRelComando &c : lPagina->Comandos) {
            if (c.Tipo != TRelComando::Texto)
                continue;
            const QString lTexto = pDocumento.TextoFinal(*lPagina, c);
            const QPointF o = pDocumento.OrigemFinal(*lPagina, c);
            const int lLinha = lLinhaDe(o.y());
            int lColuna = std::max(0, int(std::lround(o.x() / kColuna)));
            while (lLinhas.size() <= lLinha)
                lLinhas << QString();
            QString &l = lLinhas[lLinha];
            // A text never overwrites another: it moves right past what is there.
            const QString lOcupado = l.left(lColuna + int(lTexto.size())).mid(lColuna);
            // The new place is one space after the end of the whole line, not the nearest gap:
            // with "Total" at column 0, a text meant for column 3 goes to column 6.
            if (!lOcupado.trimmed().isEmpty())
                lColuna = int(l.trimmed().isEmpty() ? 0 : l.size() + 1);
            // Padding first lets the replace below swap equal lengths, so whatever stands further
            // right keeps its column.
            if (l.size() < lColuna + lTexto.size())
                l = l.leftJustified(lColuna + int(lTexto.size()), QLatin1Char(' '));
            l.replace(lColuna, lTexto.size(), lTexto);
        }
        for (QString &l : lLinhas)
            while (l.endsWith(QLatin1Char(' ')))
                l.chop(1);
        // Only blank lines at the foot go; those at the top and between texts hold the vertical
        // position.
        while (!lLinhas.isEmpty() && lLinhas.last().isEmpty())
            lLinhas.removeLast();
        if (p > 0)
            lSaida += QLatin1Char('\f');
        lSaida += lLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }
    return lSaida;
}

void TRelSaidaTexto::GravarPaginas(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    GravarArquivo(pArquivo, ToWindows1252(TextoPaginas(pDocumento)));
}

QString TRelSaidaTexto::TextoCampos(const TRelDocumento &pDocumento)
{
    const QString &d = pDocumento.DelimitadorExportacao;
    const QString &q = pDocumento.QualificadorExportacao;
    const bool lFixo = d.isEmpty();
    // The size, fill and alignment lists are read by column index, so in fixed-length mode each
    // needs an entry for every column.
    const auto lCampo = [&](const QString &pValor, size_t i) {
        if (lFixo) {
            const int lTamanho = pDocumento.TamanhosExportacao[i];
            const QChar lPreenche = pDocumento.PreenchimentosExportacao[i].isEmpty()
                                        ? QLatin1Char(' ')
                                        : pDocumento.PreenchimentosExportacao[i].at(0);
            if (lTamanho <= 0)
                return pValor;
            // Right alignment cuts from the left: at size 3 "12345" becomes "345", and at size 5
            // with fill "0" "42" becomes "00042". Left alignment keeps the start instead. A size
            // of zero or less skips both cutting and padding.
            if (pDocumento.AlinhamentosExportacao[i] == TRelAlinhamento::Direita)
                return pValor.right(lTamanho).rightJustified(lTamanho, lPreenche);
            return pValor.left(lTamanho).leftJustified(lTamanho, lPreenche);
        }
        // Quotes only when the value would break the record, doubling inner qualifiers: with ; and
        // " the value a;"b becomes "a;""b".
        if (!q.isEmpty() && (pValor.contains(d) || pValor.contains(q) || pValor.contains(QLatin1Char('\n'))))
            return q + QString(pValor).replace(q, q + q) + q;
        return pValor;
    };
    QStringList lLinhas;
    const auto lJuntar = [&](const QStringList &pValores) {
        QString l;
        for (int i = 0; i < pValores.size(); ++i) {
            if (i > 0 && !lFixo)
                l += d;
            l += lCampo(pValores[i], size_t(i));
        }
        lLinhas << l;
    };
    // Titles go through the same path as values, so fixed-length mode cuts and pads them too.
    if (pDocumento.CabecalhoExportacao)
        lJuntar(pDocumento.CamposExportacao);
    for (const QStringList &lLinha : pDocumento.TextosExportacao)
        lJuntar(lLinha);
    return lLinhas.isEmpty() ? QString() : lLinhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void TRelSaidaTexto::GravarCampos(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    if (pDocumento.CamposExportacao.isEmpty())
        throw TExceptionValidacao(QStringLiteral("O layout do relatório não define os campos do arquivo de texto."));
    const QString lTexto = TextoCampos(pDocumento);
    GravarArquivo(pArquivo, pDocumento.CodificacaoExportacao == QLatin1String("utf-8") ? lTexto.toUtf8()
                                                                                      : ToWindows1252(lTexto));
}
