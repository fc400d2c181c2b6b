/*
 * Encodes text with libqrencode and paints the symbol into a QImage, which is then returned, saved
 * as PNG or BMP, or turned into PNG bytes. Desenhar does the work and answers a null image on
 * failure; DesenharOuFalhar turns that null into an exception for the routes that must not fail
 * silently. The single instance is created on the first getInstance.
 */
#include "T_QuricolCode.h"

#include "uT_TipoComumException.h"

#include <QBuffer>
#include <QMutex>

#include <qrencode.h>

#include <memory>

namespace {

QMutex gMutex;
std::unique_ptr<T_QuricolCode> gInstancia;

QRecLevel Nivel(TErro_Correcao pNivel)
{
    switch (pNivel) {
    case QualidadeBaixa: return QR_ECLEVEL_L;
    case QualidadeMedia: return QR_ECLEVEL_M;
    case QualidadePadrao: return QR_ECLEVEL_Q;
    case QualidadeAlta: return QR_ECLEVEL_H;
    }
    // Reached only by a value outside the enum, for example one cast from a number.
    return QR_ECLEVEL_M;
}

// Null when the text cannot be encoded (empty, or too long for any version).
QImage Desenhar(const QString &pTexto, int pMargem, int pTamanho, TErro_Correcao pNivel)
{
    const QByteArray dados = pTexto.toUtf8();
    // Checked before encoding: a module needs at least one pixel, and a negative margin would put
    // modules outside the image.
    if (dados.isEmpty() || pTamanho < 1 || pMargem < 0)
        return {};
    // The symbol is a C structure that must be released with QRcode_free, which the pointer does
    // on each return. Version 0 lets the library pick the smallest version that fits.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> codigo(
        QRcode_encodeData(int(dados.size()), reinterpret_cast<const unsigned char *>(dados.constData()), 0,
                          Nivel(pNivel)),
        &QRcode_free);
    if (!codigo)
        return {};
    // The margin counts on both sides: 21 modules with margin 4 and size 3 give (21 + 8) * 3 = 87
    // pixels a side.
    const int modulos = codigo->width + 2 * pMargem;
    QImage imagem(modulos * pTamanho, modulos * pTamanho, QImage::Format_RGB32);
    imagem.fill(Qt::white);
    const QRgb preto = qRgb(0, 0, 0);
    for (int y = 0; y < codigo->width; ++y) {
        for (int x = 0; x < codigo->width; ++x) {
            // Only the lowest bit of each byte tells black from white; the other bits describe the
            // module's role in the symbol.
            if (!(codigo->data[y * codigo->width + x] & 1))
                continue;
            for (int py = 0; py < pTamanho; ++py) {
                // With margin 4 and size 3, module row 0 fills pixel rows 12 to 14.
                auto *linha = reinterpret_cast<QRgb *>(imagem.scanLine((y + pMargem) * pTamanho + py));
                for (int px = 0; px < pTamanho; ++px)
                    linha[(x + pMargem) * pTamanho + px] = preto;
            }
        }
    }
    return imagem;
}

QImage DesenharOuFalhar(const QString &pTexto, int pMargem, int pTamanho, TErro_Correcao pNivel)
{
    QImage imagem = Desenhar(pTexto, pMargem, pTamanho, pNivel);
    // Also covers an image too large to allocate, since QImage is then null as well.
    if (imagem.isNull())
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gerar o QR Code do texto informado."));
    return imagem;
}

void Salvar(const QImage &pImagem, const QString &pArquivo, const char *pFormato)
{
    if (!pImagem.save(pArquivo, pFormato))
        throw TExceptionErroInterno(QStringLiteral("Não foi possível gravar \"%1\".").arg(pArquivo));
}

}  // namespace

T_QuricolCode *T_QuricolCode::getInstance()
{
    QMutexLocker trava(&gMutex);
    // The constructor is private, so std::make_unique could not call it.
    if (!gInstancia)
        gInstancia.reset(new T_QuricolCode);
    return gInstancia.get();
}

void T_QuricolCode::INICIALIZAR()
{
    QMutexLocker trava(&gMutex);
    // Destroys the instance, so pointers taken earlier from getInstance must not be used
    // afterwards; the next getInstance makes a new one.
    gInstancia.reset();
}

void T_QuricolCode::GeneratePNG(const QString &pFileName, const QString &pText, int Margem, int Tamanho,
                                TErro_Correcao Nivel) const
{
    Salvar(DesenharOuFalhar(pText, Margem, Tamanho, Nivel), pFileName, "PNG");
}

void T_QuricolCode::GenerateBMP(const QString &pFileName, const QString &pText, int Margem, int Tamanho,
                                TErro_Correcao Nivel) const
{
    Salvar(DesenharOuFalhar(pText, Margem, Tamanho, Nivel), pFileName, "BMP");
}

QImage T_QuricolCode::GetHBitmap(const QString &pText, int Margem, int Tamanho, TErro_Correcao Nivel) const
{
    return DesenharOuFalhar(pText, Margem, Tamanho, Nivel);
}

QByteArray T_QuricolCode::GetPNG(const QString &pText, int Margem, int Tamanho, TErro_Correcao Nivel) const
{
    // Calls Desenhar directly, so a text that cannot be encoded gives empty bytes instead of an
    // exception.
    const QImage imagem = Desenhar(pText, Margem, Tamanho, Nivel);
    QByteArray png;
    if (imagem.isNull())
        return png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    // Answers empty bytes rather than the part of a PNG already written to the buffer.
    if (!imagem.save(&buffer, "PNG"))
        return {};
    return png;
}
