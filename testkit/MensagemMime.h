/*
 * Splits a raw message once, in the constructor, into headers, one text and named attachments,
 * which the accessors then return. A message without a quoted boundary is all text; otherwise its
 * body is cut at the boundary lines and each part is sorted by whether it names a file. Header
 * lookups search the stored header block on demand.
 */
#pragma once
// A message as the fake SMTP server received it, read back: its headers (encoded words
// decoded), its text body and its attachments by file name.
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QRegularExpression>
#include <QString>

class TMensagemMime {
public:
    explicit TMensagemMime(const QByteArray &pDados)
    {
        const qsizetype lFim = pDados.indexOf("\r\n\r\n");
        // Must be set before the Content-Type lookup below, which reads this field.
        FCabecalho = pDados.left(lFim);
        const QString lTipo = Cabecalho(QStringLiteral("Content-Type"));
        const auto m = QRegularExpression(QStringLiteral("boundary=\"([^\"]+)\"")).match(lTipo);
        if (!m.hasMatch()) {
            FTexto = Corpo(FCabecalho, pDados.mid(lFim + 4));
            return;
        }
        const QByteArray lFronteira = "--" + m.captured(1).toLatin1();
        const QList<QByteArray> lPartes = pDados.mid(lFim + 4).split('\n');
        QByteArray lParte;
        QList<QByteArray> lTodas;
        for (const QByteArray &l : lPartes) {
            // The closing line, boundary plus two dashes, also starts with this prefix, so it
            // stores the last part.
            if (l.trimmed().startsWith(lFronteira)) {
                if (!lParte.isEmpty())
                    lTodas << lParte;
                lParte.clear();
                continue;
            }
            // Splitting at LF left the CR in place; putting the LF back restores the CRLF pairs
            // that the blank-line search below needs.
            lParte += l + '\n';
        }
        for (const QByteArray &p : lTodas) {
            const qsizetype f = p.indexOf("\r\n\r\n");
            if (f < 0)
                continue;
            const QByteArray h = p.left(f);
            const auto n = QRegularExpression(QStringLiteral("filename=\"([^\"]+)\"")).match(QString::fromUtf8(h));
            // A repeated file name replaces the earlier attachment; of the parts without one, the
            // first that yields text is kept.
            if (n.hasMatch())
                FAnexos.insert(n.captured(1), Bytes(h, p.mid(f + 4)));
            else if (FTexto.isEmpty())
                FTexto = Corpo(h, p.mid(f + 4));
        }
    }

    // Ignores case in the name, returns the first match, and gives an empty string when the header
    // is absent.
    QString Cabecalho(const QString &pNome) const
    {
        for (const QByteArray &l : FCabecalho.split('\n')) {
            if (l.toLower().startsWith(pNome.toLower().toLatin1() + ':')) {
                QString v = QString::fromUtf8(l.mid(pNome.size() + 1)).trimmed();
                static const QRegularExpression kPalavra(QStringLiteral("=\\?UTF-8\\?B\\?([^?]*)\\?="));
                // The iterator keeps the text as it was, so replacing inside v does not disturb
                // it. For example, =?UTF-8?B?T2zDoQ==?= becomes Olá.
                for (auto i = kPalavra.globalMatch(v); i.hasNext();) {
                    const auto w = i.next();
                    v.replace(w.captured(0), QString::fromUtf8(QByteArray::fromBase64(w.captured(1).toLatin1())));
                }
                return v;
            }
        }
        return QString();
    }
    QString Texto() const { return FTexto; }
    const QMap<QString, QByteArray> &Anexos() const { return FAnexos; }

private:
    static QByteArray Bytes(const QByteArray &pCabecalho, const QByteArray &pCorpo)
    {
        // Line breaks are removed before decoding; a body under any other encoding is returned as
        // received.
        if (pCabecalho.toLower().contains("base64"))
            return QByteArray::fromBase64(QByteArray(pCorpo).replace("\r", "").replace("\n", ""));
        return pCorpo;
    }
    static QString Corpo(const QByteArray &pCabecalho, const QByteArray &pCorpo)
    {
        return QString::fromUtf8(Bytes(pCabecalho, pCorpo));
    }

    QByteArray FCabecalho;
    QString FTexto;
    QMap<QString, QByteArray> FAnexos;
};
