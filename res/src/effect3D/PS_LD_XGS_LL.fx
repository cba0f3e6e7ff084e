// The brightness look of the light sweep: the image's colours times "time" (1 to 2), the
// highlights lifted a little more than the shadows.
#ifdef GL_ES
precision mediump float;
#endif

uniform sampler2D u_texture;
varying vec2 v_texCoord;
varying vec4 v_color;
uniform float time;

void main() {
    vec4 c = texture2D(u_texture, v_texCoord) * v_color;
    float k = max(time, 0.0);
    vec3 lit = c.rgb * k + (k - 1.0) * 0.2 * c.rgb * c.rgb;
    gl_FragColor = vec4(min(lit, vec3(1.0)), c.a);
}
