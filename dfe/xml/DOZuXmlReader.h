#pragma once
#include <QByteArray>
#include <QString>
#include <memory>

#include "DOZuXmlDocument.h"
#include "TDOZuTipoCampo.h"
#include "Variant.h"

class QIODevice;

// The base of the readers that fill a fiscal-document model from XML; LerXml is theirs.
class TDOZuXmlReader {
public:
    TDOZuXmlReader();
    virtual ~TDOZuXmlReader();
    TDOZuXmlReader(const TDOZuXmlReader &) = delete;
    TDOZuXmlReader &operator=(const TDOZuXmlReader &) = delete;

    // The document as UTF-8 bytes.
    QByteArray Arquivo() const { return FArquivo; }
    void SetArquivo(const QByteArray &AValue) { FArquivo = AValue; }
    TDOZuXmlDocument *Document() const { return FDocument.get(); }

    virtual bool LerXml() = 0;
    virtual Variant ObterConteudo(const TDOZuXmlNode *ANode, TDOZuTipoCampo Tipo);

    // Lines joined by CR LF, one after the last. A UTF-8 mark is dropped and UTF-16 becomes
    // UTF-8, so the bytes handed to libxml2 always match what the declaration says.
    bool CarregarArquivo(const QString &CaminhoArquivo);
    bool CarregarArquivo(QIODevice &Stream);
    QString ObterCNPJCPF(const TDOZuXmlNode *ANode);

private:
    QByteArray FArquivo;
    std::unique_ptr<TDOZuXmlDocument> FDocument;
};

// Reads a file as text lines the way the text layers expect: a byte-order mark selects UTF-8
// or UTF-16, otherwise the bytes are taken as UTF-8 when they are valid and as Windows-1252
// when not. The lines come back joined by CR LF with one after the last line.
QString DOZuLerLinhasArquivo(const QString &ACaminho);
