#include "config/files/T_TerminalCfgIni.h"

#include <QFileInfo>

#include "TAbsDataBase.h"
#include "TBaseDadosPadrao.h"
#include "TDadosGerais.h"
#include "TIniFile.h"

namespace {

const QString kSecao = QStringLiteral("TERMINAL");

QString Arquivo()
{
    return DadosGerais ? DadosGerais->PathTerminalIni() : QString();
}

bool ArquivoExiste()
{
    const QFileInfo lInfo(Arquivo());
    return !Arquivo().isEmpty() && lInfo.exists() && lInfo.isFile();
}

}  // namespace

qint32 T_TerminalCfgIni::GetIniCodigo()
{
    if (!ArquivoExiste())
        return 0;
    TIniFile lIni(Arquivo());
    const qint32 lId = lIni.ReadInteger(kSecao, QStringLiteral("TERMINAL_ID"), 0);
    if (lId != 0)
        return lId;
    const qint32 lCodigo = lIni.ReadInteger(kSecao, QStringLiteral("TERMINAL"), 0);
    if (lCodigo == 0)
        return 0;
    const Variant lAchado = TBaseDadosPadrao::BD()->GetLookup(lCodigo, QStringLiteral("COD_TERMINAL"),
                                                              QStringLiteral("TERMINAL"), QStringLiteral("ID"));
    if (lAchado.IsNull())
        return 0;
    // The older code moves to the ID once; later reads find TERMINAL_ID.
    const qint32 lNovo = lAchado.AsInteger();
    lIni.WriteString(kSecao, QStringLiteral("TERMINAL_ID"), QString::number(lNovo));
    return lNovo;
}

bool T_TerminalCfgIni::VerificaExistenciaArquivo(bool pCheckID)
{
    if (!ArquivoExiste())
        return false;
    if (!pCheckID)
        return true;
    const qint32 lId = GetIniCodigo();
    return !TBaseDadosPadrao::BD()
                ->GetLookup(lId, QStringLiteral("ID"), QStringLiteral("TERMINAL"), QStringLiteral("ID"))
                .IsNull();
}
