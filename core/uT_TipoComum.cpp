/*
 * Defines the shortcut keys and the single TCoresSistema object that the whole process shares. The
 * keys stay 0 until INICIALIZAR fills them, so it has to run before they are compared, while the
 * colours object is built on first use.
 */
#include "uT_TipoComum.h"

#include "FormatSettings.h"

namespace {

constexpr quint16 VK_ESCAPE = 27;
constexpr quint16 VK_F2 = 113;
constexpr quint16 VK_F3 = 114;
constexpr quint16 VK_F4 = 115;
constexpr quint16 VK_F9 = 120;
constexpr quint16 VK_F10 = 121;

}  // namespace

TTeclasAtalho TeclasAtalho;

TCoresSistema &CoresSistemaAtual()
{
    static TCoresSistema lCores;
    return lCores;
}

void TTipoComumInitialization::INICIALIZAR()
{
    FormatSettings().ShortDateFormat = QStringLiteral("dd/mm/yyyy");

    TeclasAtalho.Novo = VK_F2;
    TeclasAtalho.Editar = VK_F3;
    TeclasAtalho.Gravar = VK_F10;
    TeclasAtalho.Cancelar = VK_F9;
    TeclasAtalho.Sair = VK_ESCAPE;
    TeclasAtalho.LimparPesquisa = VK_F4;
}
