/*
 * Passes each request for a second login to functions registered beforehand with SetImplementacao,
 * and turns module names into fixed-length codes. CodigoModulo needs no registration.
 */
#include "login/uT_LoginSecundario.h"

#include <zlib.h>

#include "Windows1252.h"

namespace {
struct TImpl {
    T_LoginSecundario::TPorModulo PorModulo;
    T_LoginSecundario::TIdentificar Identificar;
    T_LoginSecundario::TRequerido Requerido;
};
TImpl &Impl()
{
    static TImpl l;
    return l;
}
} // namespace

void T_LoginSecundario::SetImplementacao(TPorModulo pPorModulo, TIdentificar pIdentificar, TRequerido pRequerido)
{
    // All three are replaced together; passing an empty one switches off just its own call.
    Impl() = {std::move(pPorModulo), std::move(pIdentificar), std::move(pRequerido)};
}

qint32 T_LoginSecundario::Execute(const TSysModulo &pModulo, const QString &pCaption, const QString &pUsuario)
{
    return Impl().PorModulo ? Impl().PorModulo(pModulo, pCaption, pUsuario) : 0;
}

qint32 T_LoginSecundario::Execute(const QString &pCaption, const QString &pUsuario)
{
    return Impl().Identificar ? Impl().Identificar(pCaption, pUsuario) : 0;
}

bool T_LoginSecundario::ExecuteRequerido(const QString &pCaption, const QString &pUsuarioRequerido,
                                         const QString &pSaltRequerido, const QString &pHashRequerido)
{
    return Impl().Requerido && Impl().Requerido(pCaption, pUsuarioRequerido, pSaltRequerido, pHashRequerido);
}

QString T_LoginSecundario::CodigoModulo(const QString &pModulo)
{
    // Only a to z are upper-cased, as module names are compared everywhere.
    QString lNome = pModulo;
    // 'a' (97) becomes 'A' (65), while an accented letter such as 'ç' stays as it is; toUpper
    // would change it and so the code.
    for (QChar &c : lNome)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    // The checksum depends on the bytes: 'ç' is one byte in Windows-1252 but two in UTF-8, so
    // another encoding would give another code.
    const QByteArray b = ToWindows1252(lNome);
    const uLong lCrc = crc32(0L, reinterpret_cast<const Bytef *>(b.constData()), uInt(b.size()));
    // Zero-padded to eight digits: a checksum of 1A2B gives "00001A2B", and an empty name
    // "00000000".
    return QStringLiteral("%1").arg(quint32(lCrc), 8, 16, QLatin1Char('0')).toUpper();
}
