#include "config/TSysCfgSegredo.h"

#include <QByteArray>

#include "DOZuDFeConfiguracoes.h"
#include "TPZ_Criptografia.h"
#include "Windows1252.h"
#include "uT_TipoComumChaveOculta.h"
#include "uT_TipoComumException.h"

namespace {

bool Decodificar(const QString &pArmazenado, QByteArray &pDecodificado)
{
    const auto r = QByteArray::fromBase64Encoding(pArmazenado.trimmed().toLatin1(),
                                                  QByteArray::AbortOnBase64DecodingErrors);
    if (!r)
        return false;
    pDecodificado = r.decoded;
    return SegredoConfProtegido(pDecodificado);
}

}  // namespace

bool TSysCfgSegredo::Protegido(const QString &pArmazenado)
{
    QByteArray lDecodificado;
    return !pArmazenado.isEmpty() && Decodificar(pArmazenado, lDecodificado);
}

QString TSysCfgSegredo::Ler(const QString &pArmazenado, const QString &pNome)
{
    QByteArray lDecodificado;
    if (pArmazenado.isEmpty() || !Decodificar(pArmazenado, lDecodificado))
        return pArmazenado;
    QByteArray lSegredo;
    try {
        // The key is asked for only when there is something to open.
        DesprotegerSegredoConf(lDecodificado, GetChaveOcultaCredenciais(), lSegredo);
    } catch (const std::exception &) {
        // The cause may quote the data: say only which setting failed.
        throw TExceptionErroInterno(QStringLiteral("Não foi possível decifrar a configuração %1").arg(pNome));
    }
    return QString::fromUtf8(lSegredo);
}

QString TSysCfgSegredo::LerEmbaralhado(const QString &pArmazenado, const QString &pNome)
{
    if (pArmazenado.isEmpty() || Protegido(pArmazenado))
        return Ler(pArmazenado, pNome);
    return FromWindows1252(TPZ_Criptografia::DesCriptografar(ToWindows1252(pArmazenado)));
}

QString TSysCfgSegredo::Proteger(const QString &pSegredo)
{
    if (pSegredo.isEmpty())
        return QString();
    return ProtegerSegredoConf(pSegredo.toUtf8(), GetChaveOcultaCredenciais());
}
