#include "reports/TRelSaidaRTF.h"

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSaveFile>
#include <QStringList>
#include <cmath>

#include "reports/TRelDocumento.h"
#include "reports/TRelItem.h"
#include "uT_TipoComumException.h"

namespace {

int Twips(double mm)
{
    return int(std::lround(mm * 1440.0 / 25.4));
}

QByteArray Escapar(const QString &pTexto)
{
    QByteArray r;
    for (const QChar c : pTexto) {
        const ushort u = c.unicode();
        if (u == '\\' || u == '{' || u == '}') {
            r += '\\';
            r += char(u);
        } else if (u == '\t') {
            r += "\\tab ";
        } else if (u >= 0x20 && u < 0x80) {
            r += char(u);
        } else if (u >= 0x20) {
            r += "\\u" + QByteArray::number(qint16(u)) + '?';
        }
    }
    return r;
}

QByteArray HexPng(const QImage &pImagem)
{
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    pImagem.save(&lBuffer, "PNG");
    QByteArray lHex = lBytes.toHex();
    QByteArray r;
    for (qsizetype i = 0; i < lHex.size(); i += 128)
        r += lHex.mid(i, 128) + '\n';
    return r;
}

class TTabelas {
public:
    int Fonte(const QString &pFamilia)
    {
        const int i = int(FFontes.indexOf(pFamilia));
        if (i >= 0)
            return i;
        FFontes << pFamilia;
        return int(FFontes.size()) - 1;
    }
    int Cor(QRgb c)
    {
        c |= 0xff000000;
        const int i = int(FCores.indexOf(c));
        if (i >= 0)
            return i + 1;
        FCores << c;
        return int(FCores.size());
    }
    QByteArray Cabecalho() const
    {
        QByteArray r = "{\\fonttbl";
        for (int i = 0; i < FFontes.size(); ++i)
            r += "{\\f" + QByteArray::number(i) + "\\fnil\\fcharset0 " + Escapar(FFontes[i]) + ";}";
        r += "}\n{\\colortbl;";
        for (QRgb c : FCores)
            r += "\\red" + QByteArray::number(qRed(c)) + "\\green" + QByteArray::number(qGreen(c)) + "\\blue" +
                 QByteArray::number(qBlue(c)) + ";";
        r += "}\n";
        return r;
    }

private:
    QStringList FFontes;
    QList<QRgb> FCores;
};

QByteArray CorDesenho(const char *pPrefixo, QRgb c)
{
    return QByteArray("\\") + pPrefixo + "cr" + QByteArray::number(qRed(c)) + "\\" + pPrefixo + "cg" +
           QByteArray::number(qGreen(c)) + "\\" + pPrefixo + "cb" + QByteArray::number(qBlue(c));
}

QByteArray Desenho(const TRelComando &c)
{
    const QRectF &r = c.Ret;
    QByteArray d = "{\\*\\do\\dobxpage\\dobypage\\dodhgt0";
    if (c.Tipo == TRelComando::Linha) {
        const QRectF n = r.normalized();
        d += "\\dpline\\dpptx" + QByteArray::number(Twips(r.left() - n.left())) + "\\dppty" +
             QByteArray::number(Twips(r.top() - n.top())) + "\\dpptx" + QByteArray::number(Twips(r.right() - n.left())) +
             "\\dppty" + QByteArray::number(Twips(r.bottom() - n.top()));
        d += "\\dpx" + QByteArray::number(Twips(n.left())) + "\\dpy" + QByteArray::number(Twips(n.top())) + "\\dpxsize" +
             QByteArray::number(Twips(n.width())) + "\\dpysize" + QByteArray::number(Twips(n.height()));
    } else {
        d += c.Tipo == TRelComando::Elipse ? "\\dpellipse" : (c.Tipo == TRelComando::RetanguloArredondado ? "\\dprect\\dproundr" : "\\dprect");
        d += "\\dpx" + QByteArray::number(Twips(r.left())) + "\\dpy" + QByteArray::number(Twips(r.top())) + "\\dpxsize" +
             QByteArray::number(Twips(r.width())) + "\\dpysize" + QByteArray::number(Twips(r.height()));
        if (qAlpha(c.Fundo) > 0)
            d += "\\dpfillpat1" + CorDesenho("dpfillfg", c.Fundo) + CorDesenho("dpfillbg", c.Fundo);
        else
            d += "\\dpfillpat0";
    }
    if (c.Espessura > 0) {
        d += TRelEstiloLinha(c.EstiloLinha) == TRelEstiloLinha::Tracejada   ? "\\dplinedash"
             : TRelEstiloLinha(c.EstiloLinha) == TRelEstiloLinha::Pontilhada ? "\\dplinedot"
                                                                             : "\\dplinesolid";
        d += "\\dplinew" + QByteArray::number(std::max(1, Twips(c.Espessura))) + CorDesenho("dpline", c.Cor);
    } else {
        d += "\\dplinehollow";
    }
    d += "}\n";
    return d;
}

// Symbols go in as pictures at print resolution, so a scanner reads them from paper.
QImage ImagemSimbolo(const TRelPaginaGerada &pPagina, const TRelComando &c)
{
    constexpr double kDpi = 600;
    const double s = kDpi / 25.4;
    QImage lRgb(std::max(1, int(std::ceil(c.Ret.width() * s))), std::max(1, int(std::ceil(c.Ret.height() * s))),
                QImage::Format_RGB32);
    lRgb.setDotsPerMeterX(int(kDpi / 0.0254));
    lRgb.setDotsPerMeterY(int(kDpi / 0.0254));
    lRgb.fill(Qt::white);
    QPainter p(&lRgb);
    QPainterPath lCaminho;
    const TRelSimbolo &lSimbolo = *pPagina.Simbolos[size_t(c.Indice)];
    for (const QRectF &lModulo : lSimbolo.Modulos) {
        const QRectF m = lSimbolo.Posicionar(lModulo, c.Ret);
        lCaminho.addRect(QRectF((m.left() - c.Ret.left()) * s, (m.top() - c.Ret.top()) * s, m.width() * s, m.height() * s));
    }
    p.fillPath(lCaminho, Qt::black);
    p.end();
    return lRgb.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

QByteArray Figura(const QRectF &r, const QImage &pImagem)
{
    QByteArray d = "{\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(Twips(r.left())) + "\\posy" +
                   QByteArray::number(Twips(r.top())) + "\\absw" + QByteArray::number(Twips(r.width())) + "\\absh-" +
                   QByteArray::number(Twips(r.height())) + "\\sl0";
    d += "{\\pict\\pngblip\\picw" + QByteArray::number(pImagem.width()) + "\\pich" + QByteArray::number(pImagem.height()) +
         "\\picwgoal" + QByteArray::number(Twips(r.width())) + "\\pichgoal" + QByteArray::number(Twips(r.height())) + "\n";
    d += HexPng(pImagem) + "}\\par}\n";
    return d;
}

}  // namespace

QByteArray TRelSaidaRTF::Rtf(const TRelDocumento &pDocumento)
{
    TTabelas lTabelas;
    QByteArray lCorpo;
    for (int p = 0; p < pDocumento.QuantidadePaginas(); ++p) {
        const auto lPagina = pDocumento.Pagina(p);
        const QSizeF t = lPagina->Tamanho;
        if (p > 0)
            lCorpo += "\\sect\n";
        lCorpo += "\\sectd\\pgwsxn" + QByteArray::number(Twips(t.width())) + "\\pghsxn" + QByteArray::number(Twips(t.height())) +
                  "\\marglsxn0\\margrsxn0\\margtsxn0\\margbsxn0";
        if (t.width() > t.height())
            lCorpo += "\\lndscpsxn";
        lCorpo += "\n";
        for (const TRelComando &c : lPagina->Comandos) {
            switch (c.Tipo) {
            case TRelComando::Texto: {
                const QFont &f = lPagina->Fontes[size_t(c.Fonte)];
                const QPointF o = pDocumento.OrigemFinal(*lPagina, c);
                const QString lTexto = pDocumento.TextoFinal(*lPagina, c);
                const double lTopo = o.y() - TRelMedidas::Ascendente(f);
                const double lLargura = std::max(c.Ret.right() - o.x(), TRelMedidas::Largura(f, lTexto)) + 1;
                lCorpo += "{\\pard\\plain\\pvpg\\phpg\\posx" + QByteArray::number(Twips(o.x())) + "\\posy" +
                          QByteArray::number(Twips(lTopo)) + "\\absw" + QByteArray::number(Twips(lLargura)) + "\\absh-" +
                          QByteArray::number(Twips(TRelMedidas::AlturaLinha(f))) + "\\ql\\sl0\\f" +
                          QByteArray::number(lTabelas.Fonte(f.family())) + "\\fs" +
                          QByteArray::number(int(std::lround(f.pointSizeF() * 2))) + "\\cf" +
                          QByteArray::number(lTabelas.Cor(c.Cor));
                if (f.bold())
                    lCorpo += "\\b";
                if (f.italic())
                    lCorpo += "\\i";
                if (f.underline())
                    lCorpo += "\\ul";
                if (f.strikeOut())
                    lCorpo += "\\strike";
                lCorpo += " " + Escapar(lTexto) + "\\par}\n";
                break;
            }
            case TRelComando::Retangulo:
            case TRelComando::RetanguloArredondado:
            case TRelComando::Elipse:
            case TRelComando::Linha: lCorpo += Desenho(c); break;
            case TRelComando::Imagem: lCorpo += Figura(c.Ret, lPagina->Imagens[size_t(c.Indice)]); break;
            case TRelComando::Modulos: lCorpo += Figura(c.Ret, ImagemSimbolo(*lPagina, c)); break;
            }
        }
    }
    QByteArray r = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1\n";
    r += lTabelas.Cabecalho();
    r += "{\\info{\\title " + Escapar(pDocumento.Titulo()) + "}}\n";
    r += lCorpo;
    r += "}\n";
    return r;
}

void TRelSaidaRTF::Gravar(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    const QByteArray lBytes = Rtf(pDocumento);
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(lBytes) != lBytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, f.errorString()));
}
