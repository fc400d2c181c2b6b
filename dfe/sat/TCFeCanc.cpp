/*
 * Reads a CF-e cancellation into its model and composes the receipt's QR code text. It follows the
 * sale reader's path and shares its helpers: clear, open and check the root, copy the groups, then
 * verify the keys.
 */
#include "sat/TCFeCanc.h"

#include "EDOZuDFeException.h"
#include "TPZ_String.h"
#include "sat/CFeLeitura.h"

using namespace CFeLeitura;

namespace {
const QString kDocumento = QStringLiteral("cancelamento de CF-e");
}

void TCFeCanc::Clear()
{
    infCFe = {};
    Ide = {};
    Emit = {};
    Dest = {};
    vCFe = Currency();
}

void TCFeCanc::LoadFromFile(const QString &AArquivo)
{
    Clear();
    LoadFromXml(LerArquivo(AArquivo, kDocumento), AArquivo);
}

void TCFeCanc::LoadFromXml(const QByteArray &AXml, const QString &AOrigem)
{
    Clear();
    const TDOZuXmlNode *inf = nullptr;
    const auto doc = Abrir(AXml, AOrigem, "CFeCanc", kDocumento, inf);
    infCFe.ID = Atributo(inf, "Id");
    infCFe.chCanc = Atributo(inf, "chCanc");
    infCFe.versao = Atributo(inf, "versao");
    // These come from infCFe itself and are kept apart from the date and time in Ide, which LerIde
    // fills next.
    infCFe.dEmi = Data(Texto(inf, "dEmi"));
    infCFe.hEmi = Hora(Texto(inf, "hEmi"));
    LerIde(Filho(inf, "ide"), Ide);
    LerEmit(Filho(inf, "emit"), Emit);
    LerDest(Filho(inf, "dest"), Dest);
    vCFe = Valor(Filho(inf, "total"), "vCFe");
    // Both keys must have 44 digits; one bad key rejects the document. The texts are saved before
    // Clear erases them, for the message.
    if (Chave().size() != 44 || ChaveCancelada().size() != 44) {
        const QString lChaves = infCFe.ID + QStringLiteral(", ") + infCFe.chCanc;
        Clear();
        throw EDOZuDFeException(QStringLiteral("O arquivo %1 não é um cancelamento de CF-e: chaves de acesso inválidas (%2).")
                                    .arg(AOrigem.isEmpty() ? QStringLiteral("XML") : QStringLiteral("\"%1\"").arg(AOrigem), lChaves));
    }
}

QString TCFeCanc::Chave() const
{
    return TPZ_String::GetNumber(infCFe.ID);
}

QString TCFeCanc::ChaveCancelada() const
{
    return TPZ_String::GetNumber(infCFe.chCanc);
}

QString TCFeCanc::QRCode() const
{
    // The moment used is that of Ide, not infCFe.dEmi and infCFe.hEmi.
    return CFeLeitura::QRCode(Chave(), Ide.DataHoraEmissao(), vCFe, Dest.CNPJCPF, Ide.assinaturaQRCODE);
}
