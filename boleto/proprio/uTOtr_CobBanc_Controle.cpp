#include "boleto/proprio/uTOtr_CobBanc_Controle.h"

#include <QFile>
#include <QSaveFile>

#include "Windows1252.h"
#include "boleto/cnab/TRetornoCnab.h"
#include "uT_TipoComumException.h"
#include "boleto/proprio/uT_CobrancaBancariaUtils.h"
#include "boleto/proprio/uT_InterfaceCobBancFactory.h"

namespace {

// The controller's failures reach the operator as validation messages with their own text.
template <typename F>
bool ComoValidacao(F &&AOperacao)
{
    try {
        return AOperacao();
    } catch (const TExceptionValidacao &) {
        throw;
    } catch (const Exception &e) {
        throw TExceptionValidacao(e.Message());
    }
}

}  // namespace

bool TOtr_CobBanc_Controle::GerarRemessa()
{
    return ComoValidacao([this] {
        if (fTitulos.Count() == 0)
            throw TExceptionValidacao(
                QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
        const auto lInterface =
            T_InterfaceArquivoFactory::GetInterface(T_CBUtil::Formatar(fTitulos.GetItem(0).CodigoBanco(), 3, false, u'0'));
        if (fTipoMovimento != CobBancTm_RemessaTeste)
            fTipoMovimento = CobBancTm_Remessa;
        QStringList lRemessa;
        const bool lResultado = lInterface->GerarRemessa(*this, lRemessa);
        if (fNomeArquivo.trimmed().isEmpty())
            throw TExceptionValidacao(QStringLiteral("Nome do Arquivo não preenchido!"));
        const QString lCaminho = fPasta.isEmpty() ? fNomeArquivo : fPasta + u'/' + fNomeArquivo;
        QByteArray lBytes;
        lBytes.reserve(lRemessa.size() * 402);
        for (const QString &l : lRemessa) {
            lBytes += ToWindows1252(l);
            lBytes += "\r\n";
        }
        // Written whole or not at all: a half remittance must never reach the bank.
        QSaveFile lArquivo(lCaminho);
        if (!lArquivo.open(QIODevice::WriteOnly) || lArquivo.write(lBytes) != lBytes.size() || !lArquivo.commit())
            throw TExceptionValidacao(QStringLiteral("Não foi possível gravar o arquivo %1").arg(lCaminho));
        fNomeArquivo = lCaminho;
        fPasta.clear();
        return lResultado;
    });
}

bool TOtr_CobBanc_Controle::LerRetorno()
{
    return ComoValidacao([this] {
        fTitulos.Clear();
        QFile lArquivo(fNomeArquivo);
        if (!lArquivo.exists())
            throw TExceptionValidacao(QStringLiteral("O arquivo %1 não foi localizado").arg(fNomeArquivo));
        if (!lArquivo.open(QIODevice::ReadOnly))
            throw TExceptionValidacao(QStringLiteral("Não foi possível ler o arquivo %1").arg(fNomeArquivo));
        const qint64 lTamanho = lArquivo.size();
        if (lTamanho > kMaiorArquivoRetornoCnab)
            throw TExceptionValidacao(MensagemRetornoCnabGrandeDemais(lTamanho));
        const QStringList lLinhas = LinhasRetornoCnab(lArquivo);
        if (lLinhas.size() < 3)
            return false;
        const QString &lPrimeira = lLinhas.first();
        QString lCodigoBanco;
        if (lPrimeira.size() == 240) {
            if (lPrimeira.at(142) != u'2')
                throw TExceptionValidacao(fNomeArquivo +
                                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240"));
            lCodigoBanco = lPrimeira.left(3);
        } else if (lPrimeira.size() == 400) {
            if (!lPrimeira.startsWith(QStringLiteral("02RETORNO01COBRANCA")))
                throw TExceptionValidacao(fNomeArquivo +
                                          QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB400"));
            lCodigoBanco = lPrimeira.mid(76, 3);
        } else {
            throw TExceptionValidacao(
                fNomeArquivo + QStringLiteral(" não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"));
        }
        fTipoMovimento = CobBancTm_Retorno;
        const auto lInterface = T_InterfaceArquivoFactory::GetInterface(lCodigoBanco);
        const bool lResultado = lInterface->LerRetorno(*this, lLinhas);
        FAlteraNossoNum = lCodigoBanco == u"237";
        return lResultado;
    });
}
