#include "NFeWS_Comum.h"

#include "DOZuChaveAcesso.h"

namespace NFeWS {

QString VersaoComPonto(double AVersao) { return QString::number(AVersao, 'f', 2); }

QString Ambiente(TDOZuTipoAmbiente ATipo) { return ATipo == taProducao ? QStringLiteral("1") : QStringLiteral("2"); }

QString DataHoraTexto(TDateTime AValor) { return FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss"), AValor); }

QString DataHoraOuVazio(TDateTime AValor) { return AValor == 0 ? QString() : DataHoraTexto(AValor); }

QString Linhas(std::initializer_list<std::pair<const char *, QString>> ALinhas)
{
    QString r;
    for (const auto &[rotulo, valor] : ALinhas)
        r += QString::fromUtf8(rotulo) + valor + QLatin1Char(' ') + kCRLF;
    return r;
}

QString Escapar(const QString &ATexto)
{
    QString r = ATexto.toHtmlEscaped();
    r.replace(QLatin1Char('\''), QLatin1String("&#39;"));
    return r;
}

QByteArray SemDeclaracao(const QByteArray &AXml)
{
    QByteArray t = AXml.trimmed();
    while (t.startsWith("<?")) {
        const qsizetype f = t.indexOf("?>");
        if (f < 0)
            break;
        t = t.mid(f + 2).trimmed();
    }
    return t;
}

namespace {

// Start of the next <ATag followed by a blank, '>' or '/'.
qsizetype InicioTag(const QByteArray &ATexto, const QByteArray &ATag, qsizetype ADe)
{
    const QByteArray abre = "<" + ATag;
    for (qsizetype i = ATexto.indexOf(abre, ADe); i >= 0; i = ATexto.indexOf(abre, i + 1)) {
        const qsizetype d = i + abre.size();
        if (d >= ATexto.size())
            return -1;
        const char c = ATexto.at(d);
        if (c == '>' || c == '/' || c == ' ' || c == '\t' || c == '\r' || c == '\n')
            return i;
    }
    return -1;
}

} // namespace

QList<QByteArray> Elementos(const QByteArray &ATexto, const QByteArray &ATag)
{
    QList<QByteArray> r;
    const QByteArray fecha = "</" + ATag + ">";
    qsizetype de = 0;
    for (;;) {
        const qsizetype i = InicioTag(ATexto, ATag, de);
        if (i < 0)
            break;
        const qsizetype f = ATexto.indexOf(fecha, i);
        if (f < 0)
            break;
        r.append(ATexto.mid(i, f + fecha.size() - i));
        de = f + fecha.size();
    }
    return r;
}

QByteArray Conteudo(const QByteArray &ATexto, const QByteArray &ATag)
{
    const qsizetype i = InicioTag(ATexto, ATag, 0);
    if (i < 0)
        return QByteArray();
    const qsizetype fimAbre = ATexto.indexOf('>', i);
    if (fimAbre < 0 || ATexto.at(fimAbre - 1) == '/')
        return QByteArray();
    const qsizetype f = ATexto.indexOf("</" + ATag + ">", fimAbre);
    return f < 0 ? QByteArray() : ATexto.mid(fimAbre + 1, f - fimAbre - 1);
}

bool SoDigitos(const QString &ATexto, int ATamanho)
{
    if (ATexto.size() != ATamanho)
        return false;
    for (const QChar c : ATexto)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

QString DigitosValidados(const QString &AId, int ATamanho)
{
    QString t = AId.trimmed();
    while (!t.isEmpty() && !t.at(0).isDigit())
        t.remove(0, 1);
    return SoDigitos(t, ATamanho) ? t : QString();
}

QString AutoridadeDaEmissao(TDOZuTipoEmissao AForma, const QString &AUF)
{
    if (AForma == teSVCAN)
        return QStringLiteral("SVC-AN");
    if (AForma == teSVCRS)
        return QStringLiteral("SVC-RS");
    return AUF;
}

QString MetodoIntegrador(TDOZuTipoAmbiente AAmbiente, const QString &AMetodo)
{
    return (AAmbiente == taHomologacao ? QStringLiteral("H") : QString()) + AMetodo;
}

QString Inoperante(const QString &ACabecalho)
{
    return ACabecalho + kCRLF + QStringLiteral("- Inativo ou Inoperante tente novamente.");
}

TdznModeloDF ModeloDaChave(const QString &AChave, TdznModeloDF APadrao)
{
    const QString chave = DigitosDaChave(AChave.trimmed());
    if (chave.isEmpty())
        return APadrao;
    bool ok = false;
    const TdznModeloDF m = StrToModeloDF(ok, ChaveAcessoModelo(chave));
    return ok ? m : APadrao;
}

} // namespace NFeWS
