#include "DOZuXmlReader.h"

#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QStringDecoder>

#include "DOZuXmlBase.h"
#include "StrUtils.h"
#include "Windows1252.h"

namespace {

QString DecodificarComMarca(const QByteArray &ABytes)
{
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        return QString::fromUtf8(ABytes.constData() + 3, ABytes.size() - 3);
    if (ABytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringDecoder::Utf16LE);
        return d(QByteArrayView(ABytes).sliced(2));
    }
    if (ABytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringDecoder::Utf16BE);
        return d(QByteArrayView(ABytes).sliced(2));
    }
    QStringDecoder d(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString s = d(ABytes);
    return d.hasError() ? FromWindows1252(ABytes) : s;
}

QString JuntarLinhas(const QString &ATexto)
{
    if (ATexto.isEmpty())
        return QString();
    QString t = ATexto;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (t.endsWith(QLatin1Char('\n')))
        t.chop(1);
    t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return t + QStringLiteral("\r\n");
}

QByteArray LerArquivo(const QString &ACaminho)
{
    QFile f(ACaminho);
    if (!f.open(QIODevice::ReadOnly))
        throw EFOpenError(QStringLiteral("Cannot open file \"%1\". %2").arg(QFileInfo(ACaminho).absoluteFilePath(), f.errorString()));
    return f.readAll();
}

} // namespace

QString DOZuLerLinhasArquivo(const QString &ACaminho)
{
    return JuntarLinhas(DecodificarComMarca(LerArquivo(ACaminho)));
}

TDOZuXmlReader::TDOZuXmlReader() : FDocument(std::make_unique<TDOZuXmlDocument>()) {}

TDOZuXmlReader::~TDOZuXmlReader() = default;

Variant TDOZuXmlReader::ObterConteudo(const TDOZuXmlNode *ANode, TDOZuTipoCampo Tipo)
{
    return ConteudoNoTipado(ANode, Tipo);
}

bool TDOZuXmlReader::CarregarArquivo(const QString &CaminhoArquivo)
{
    const QByteArray bytes = LerArquivo(CaminhoArquivo);
    const bool comMarca = bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF");
    if (comMarca) {
        FArquivo = JuntarLinhas(DecodificarComMarca(bytes)).toUtf8();
        return true;
    }
    // Without a mark the bytes stay as they are: only the line ends change.
    QByteArray t = bytes;
    t.replace("\r\n", "\n");
    t.replace('\r', '\n');
    if (t.endsWith('\n'))
        t.chop(1);
    t.replace("\n", "\r\n");
    FArquivo = t.isEmpty() && bytes.isEmpty() ? QByteArray() : t + "\r\n";
    return true;
}

bool TDOZuXmlReader::CarregarArquivo(QIODevice &Stream)
{
    FArquivo = Stream.read(qMax<qint64>(0, Stream.size() - Stream.pos()));
    return true;
}

QString TDOZuXmlReader::ObterCNPJCPF(const TDOZuXmlNode *ANode)
{
    if (ANode == nullptr)
        return QString();
    QString r = ObterConteudo(ANode->Childrens().Find(QStringLiteral("CNPJ")), tcStr).AsString();
    if (Trim(r).isEmpty())
        r = ObterConteudo(ANode->Childrens().Find(QStringLiteral("CPF")), tcStr).AsString();
    return r;
}
