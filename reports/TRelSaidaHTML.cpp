#include "reports/TRelSaidaHTML.h"

#include <QBuffer>
#include <QSaveFile>

#include "reports/TRelDocumento.h"
#include "reports/TRelItem.h"
#include "uT_TipoComumException.h"

namespace {

QString Num(double v)
{
    return QString::number(v, 'f', 3);
}

QString Cor(QRgb c)
{
    return QColor::fromRgba(c).name(QColor::HexRgb);
}

QString Opacidade(QRgb c)
{
    return qAlpha(c) == 255 ? QString() : QStringLiteral(" fill-opacity=\"%1\"").arg(Num(qAlpha(c) / 255.0));
}

QString Traco(const TRelComando &c)
{
    if (c.Espessura <= 0)
        return QStringLiteral(" stroke=\"none\"");
    QString s = QStringLiteral(" stroke=\"%1\" stroke-width=\"%2\"").arg(Cor(c.Cor), Num(c.Espessura));
    if (TRelEstiloLinha(c.EstiloLinha) == TRelEstiloLinha::Tracejada)
        s += QStringLiteral(" stroke-dasharray=\"%1 %1\"").arg(Num(c.Espessura * 4));
    else if (TRelEstiloLinha(c.EstiloLinha) == TRelEstiloLinha::Pontilhada)
        s += QStringLiteral(" stroke-dasharray=\"%1 %1\"").arg(Num(c.Espessura));
    return s;
}

QString Preenchimento(const TRelComando &c)
{
    return qAlpha(c.Fundo) == 0 ? QStringLiteral(" fill=\"none\"")
                                : QStringLiteral(" fill=\"%1\"").arg(Cor(c.Fundo)) + Opacidade(c.Fundo);
}

QString PngBase64(const QImage &pImagem)
{
    QByteArray lBytes;
    QBuffer lBuffer(&lBytes);
    lBuffer.open(QIODevice::WriteOnly);
    pImagem.save(&lBuffer, "PNG");
    return QString::fromLatin1(lBytes.toBase64());
}

QString Estilo(const QFont &f, QRgb pCor)
{
    QString s = QStringLiteral("font-family:'%1';font-size:%2pt;color:%3;")
                    .arg(f.family().toHtmlEscaped(), Num(f.pointSizeF()), Cor(pCor));
    if (f.bold())
        s += QStringLiteral("font-weight:bold;");
    if (f.italic())
        s += QStringLiteral("font-style:italic;");
    if (f.underline() || f.strikeOut())
        s += QStringLiteral("text-decoration:%1;")
                 .arg(f.underline() && f.strikeOut() ? QStringLiteral("underline line-through")
                                                     : (f.underline() ? QStringLiteral("underline") : QStringLiteral("line-through")));
    return s;
}

}  // namespace

QString TRelSaidaHTML::Html(const TRelDocumento &pDocumento)
{
    QString h;
    h += QStringLiteral("<!DOCTYPE html>\n<html lang=\"pt-BR\">\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n")
             .arg(pDocumento.Titulo().toHtmlEscaped());
    h += QStringLiteral("<style>\nbody{background:#808080;margin:0;padding:8mm 0}\n"
                        ".pagina{position:relative;overflow:hidden;background:#fff;margin:0 auto 8mm auto}\n"
                        ".pagina svg{position:absolute;left:0;top:0}\n"
                        ".pagina span{position:absolute;white-space:pre;line-height:1}\n"
                        "@media print{body{background:none;padding:0}.pagina{margin:0;page-break-after:always}}\n"
                        "</style>\n</head>\n<body>\n");
    for (int p = 0; p < pDocumento.QuantidadePaginas(); ++p) {
        const auto lPagina = pDocumento.Pagina(p);
        const double w = lPagina->Tamanho.width();
        const double a = lPagina->Tamanho.height();
        h += QStringLiteral("<div class=\"pagina\" id=\"pagina-%1\" style=\"width:%2mm;height:%3mm\">\n")
                 .arg(p + 1)
                 .arg(Num(w), Num(a));
        h += QStringLiteral("<svg width=\"%1mm\" height=\"%2mm\" viewBox=\"0 0 %1 %2\" xmlns=\"http://www.w3.org/2000/svg\">\n")
                 .arg(Num(w), Num(a));
        QString lTextos;
        for (const TRelComando &c : lPagina->Comandos) {
            const QRectF &r = c.Ret;
            switch (c.Tipo) {
            case TRelComando::Retangulo:
            case TRelComando::RetanguloArredondado:
                h += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"")
                         .arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()));
                if (c.Tipo == TRelComando::RetanguloArredondado)
                    h += QStringLiteral(" rx=\"%1\"").arg(Num(c.Raio));
                h += Preenchimento(c) + Traco(c) + QStringLiteral("/>\n");
                break;
            case TRelComando::Elipse:
                h += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"")
                         .arg(Num(r.center().x()), Num(r.center().y()), Num(r.width() / 2), Num(r.height() / 2));
                h += Preenchimento(c) + Traco(c) + QStringLiteral("/>\n");
                break;
            case TRelComando::Linha:
                h += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"")
                         .arg(Num(r.left()), Num(r.top()), Num(r.right()), Num(r.bottom()));
                h += Traco(c) + QStringLiteral("/>\n");
                break;
            case TRelComando::Imagem:
                h += QStringLiteral("<image x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" preserveAspectRatio=\"none\" "
                                    "href=\"data:image/png;base64,%5\"/>\n")
                         .arg(Num(r.x()), Num(r.y()), Num(r.width()), Num(r.height()),
                              PngBase64(lPagina->Imagens[size_t(c.Indice)]));
                break;
            case TRelComando::Modulos: {
                QString lCaminho;
                const TRelSimbolo &s = *lPagina->Simbolos[size_t(c.Indice)];
                for (const QRectF &lModulo : s.Modulos) {
                    const QRectF m = s.Posicionar(lModulo, c.Ret);
                    lCaminho += QStringLiteral("M%1 %2h%3v%4h-%3z").arg(Num(m.x()), Num(m.y()), Num(m.width()), Num(m.height()));
                }
                h += QStringLiteral("<path d=\"%1\" fill=\"%2\" shape-rendering=\"crispEdges\"/>\n").arg(lCaminho, Cor(c.Cor));
                break;
            }
            case TRelComando::Texto: {
                const QFont &f = lPagina->Fontes[size_t(c.Fonte)];
                const QPointF o = pDocumento.OrigemFinal(*lPagina, c);
                const double lAscendente = TRelMedidas::Ascendente(f);
                QString lEstilo = QStringLiteral("left:%1mm;top:%2mm;").arg(Num(o.x()), Num(o.y() - lAscendente)) +
                                  Estilo(f, c.Cor);
                if (c.EspacoPalavra > 0)
                    lEstilo += QStringLiteral("word-spacing:%1mm;").arg(Num(c.EspacoPalavra));
                if (c.Recortar)
                    lEstilo += QStringLiteral("max-width:%1mm;overflow:hidden;").arg(Num(r.right() - o.x()));
                // Turned about the baseline's start, as the painter turns it.
                if (c.Rotacao != 0)
                    lEstilo += QStringLiteral("transform-origin:0 %1mm;transform:rotate(%2deg);")
                                   .arg(Num(lAscendente))
                                   .arg(c.Rotacao == 90 ? -90 : 90);
                lTextos += QStringLiteral("<span style=\"%1\">%2</span>\n")
                               .arg(lEstilo, pDocumento.TextoFinal(*lPagina, c).toHtmlEscaped());
                break;
            }
            }
        }
        h += QStringLiteral("</svg>\n") + lTextos + QStringLiteral("</div>\n");
    }
    h += QStringLiteral("</body>\n</html>\n");
    return h;
}

void TRelSaidaHTML::Gravar(const TRelDocumento &pDocumento, const QString &pArquivo)
{
    const QByteArray lBytes = Html(pDocumento).toUtf8();
    QSaveFile f(pArquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(lBytes) != lBytes.size() || !f.commit())
        throw EFCreateError(QStringLiteral("Não foi possível gravar o arquivo %1: %2").arg(pArquivo, f.errorString()));
}
