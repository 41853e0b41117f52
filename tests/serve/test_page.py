"""The page at / in a real headless browser (Chromium through its driver): a place typed, a suggestion
picked, the form sent, and the chart drawn with every graha, the bodies, the running dasa and the
panchanga shown; at a phone's width nothing runs off the side."""
import os
import pathlib
import shutil
import tempfile

import pytest

webdriver = pytest.importorskip("selenium.webdriver", reason="python3-selenium is not installed")
from selenium.common.exceptions import WebDriverException  # noqa: E402
from selenium.webdriver.chrome.service import Service as ChromeService  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from selenium.webdriver.support import expected_conditions  # noqa: E402
from selenium.webdriver.support.ui import WebDriverWait  # noqa: E402

# The nine grahas as a chart writes them.
GRAHAS = ("Su", "Mo", "Ma", "Me", "Ju", "Ve", "Sa", "Ra", "Ke")
CHROMIUM = shutil.which("chromium")
DRIVER = shutil.which("chromedriver") or "/usr/bin/chromedriver"
pictures_built = pytest.mark.skipif(
    not (pathlib.Path(os.environ["KH_CLI_PROGRAM"]).parent / "kalomithra-pictures").exists(),
    reason="built without the window's drawing")


@pytest.fixture
def browser():
    if not CHROMIUM or not os.path.exists(DRIVER):
        pytest.skip("chromium and chromium-driver are not installed")
    with tempfile.TemporaryDirectory(prefix="kh-chromium-") as profile:
        options = webdriver.ChromeOptions()
        options.binary_location = CHROMIUM
        for argument in ("--headless", "--no-sandbox", "--disable-gpu", "--disable-background-networking",
                         "--disable-component-update", "--disable-sync", "--no-first-run",
                         "--disable-dev-shm-usage", f"--user-data-dir={profile}"):
            options.add_argument(argument)
        try:
            driver = webdriver.Chrome(service=ChromeService(DRIVER), options=options)
        except WebDriverException as error:
            pytest.skip(f"the browser cannot start: {error.msg}")
        try:
            yield driver
        finally:
            driver.quit()


def svg_texts(driver):
    return {text.strip().strip("()") for text in driver.execute_script(
        "return Array.from(document.querySelectorAll('#picture svg text'), t => t.textContent)")}


@pictures_built
@pytest.mark.parametrize("width, height", [(1280, 900), (390, 844)], ids=["desktop", "phone"])
def test_the_form_casts_a_chart_from_a_suggested_place(service, browser, width, height):
    browser.set_window_size(width, height)
    browser.get(f"http://{service.host}:{service.port}/")
    wait = WebDriverWait(browser, 60)
    browser.find_element(By.ID, "name").send_keys("A")
    browser.find_element(By.ID, "date").send_keys("1990-05-15")
    browser.find_element(By.ID, "time").send_keys("10:15")
    browser.find_element(By.ID, "place").send_keys("Chenn")
    suggestion = wait.until(expected_conditions.element_to_be_clickable(
        (By.XPATH, "//ul[@id='suggestions']//button[starts-with(., 'Chennai, India')]")))
    suggestion.click()
    assert browser.find_element(By.ID, "place").get_attribute("value") == "Chennai, India"
    assert "Asia/Kolkata" in browser.find_element(By.ID, "zone-found").text
    browser.find_element(By.ID, "cast").click()
    wait.until(lambda driver: driver.find_elements(By.CSS_SELECTOR, "#picture svg"))
    assert set(GRAHAS) <= svg_texts(browser)
    bodies = browser.find_element(By.ID, "bodies").text
    for name in ("Lagna", "Sun", "Moon", "Saturn", "Rahu", "Ketu"):
        assert name in bodies
    assert len(browser.find_elements(By.CSS_SELECTOR, "#dasa tbody tr")) == 3
    assert "Tithi" in browser.find_element(By.ID, "panchanga").text
    assert browser.execute_script("return document.documentElement.scrollWidth <= window.innerWidth")
    if os.environ.get("KH_PAGE_SCREENSHOT"):
        browser.save_screenshot(f"{os.environ['KH_PAGE_SCREENSHOT']}-{width}.png")


def test_a_bad_date_is_told_on_the_page(service, browser):
    browser.get(f"http://{service.host}:{service.port}/")
    browser.find_element(By.ID, "date").send_keys("1990-13-15")
    browser.find_element(By.ID, "time").send_keys("10:15")
    browser.find_element(By.ID, "place").send_keys("Chennai")
    browser.find_element(By.ID, "cast").click()
    message = WebDriverWait(browser, 60).until(expected_conditions.visibility_of_element_located((By.ID, "message")))
    assert message.text.startswith("kalomithra: --date:")
